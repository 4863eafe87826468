#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace ham {

/// What is wrong with a template, and where.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const std::string& what, int line) : std::runtime_error(what), m_line(line) {}

    /// The line of the file that is at fault; 0 when it is not known.
    int Line() const { return m_line; }

private:
    int m_line;
};

/// An immutable piece of a template: nothing, a scalar, a list or a map. Copies are cheap and
/// share their content. Reading a value as what it is not throws TemplateError.
class Value {
public:
    struct Entry;
    struct Origin {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Value() = default;
    static Value Scalar(std::string text, Origin origin);
    static Value List(std::vector<Value> items, Origin origin);
    /// `keyLines` tells on which line each entry's key stands, when it was read from a file.
    static Value Map(std::vector<Entry> entries, Origin origin, std::vector<int> keyLines = {});
    /// Reads YAML; `file` names it in errors.
    static Value Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const { return !m_data; }
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    /// The value under `key` of a map; null when there is none.
    const Value& operator[](std::string_view key) const;
    /// A list's items. Null has none.
    std::span<const Value> Items() const;
    /// A map's entries in file order. Null has none.
    std::span<const Entry> Entries() const;
    const std::string& Text() const;

    /// T is bool, int, float, std::string, a vector (one number fills all its parts), Color (a
    /// palette name or hex digits), a described enum, or a std::vector of one of these.
    template <class T>
    T As() const {
        T result{};
        Convert(result);
        return result;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// Leaves `field` as it is when the key is absent.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const Value& value = (*this)[key]) value.Convert(field);
    }

    /// What `build()` makes of this value, made once and shared by every copy of the template.
    template <class T, class Build>
    std::shared_ptr<const T> Shared(Build build) const {
        std::shared_ptr<const void> made = Memo(typeid(T));
        if (!made) SetMemo(typeid(T), made = std::make_shared<const T>(build()));
        return std::static_pointer_cast<const T>(made);
    }

    [[noreturn]] void Fail(std::string_view reason) const;
    /// Fails on a key that nobody asked for, in any map in here that was read by key.
    void RejectUnreadKeys() const;

    Origin Where() const;
    /// Where the key of an entry of this map stands; where the map does when that is not known.
    Origin WhereKey(std::string_view key) const;
    /// Whether both are the very same piece of a template, not merely equal.
    bool IsSameAs(const Value& other) const { return m_data == other.m_data; }
    /// Equal for equal content.
    size_t Hash() const;

private:
    struct Data;
    friend class TemplateExpander;

    /// Entries, without counting as a read.
    std::span<const Entry> PeekEntries() const;
    std::shared_ptr<const void> Memo(const std::type_info& type) const;
    void SetMemo(const std::type_info& type, std::shared_ptr<const void> made) const;

    void Convert(bool& out) const;
    void Convert(int& out) const;
    void Convert(float& out) const;
    void Convert(std::string& out) const { out = Text(); }
    void Convert(Vec2& out) const { ConvertParts({&out.x, 2}); }
    void Convert(Vec3& out) const { ConvertParts({&out.x, 3}); }
    void Convert(Vec4& out) const { ConvertParts({&out.x, 4}); }
    void Convert(Color& out) const;
    void ConvertParts(std::span<float> parts) const;

    template <class E>
    requires std::is_enum_v<E>
    void Convert(E& out) const {
        const auto value = ParseEnum<E>(Text());
        if (!value) Fail("'" + Text() + "' is not one of the choices");
        out = *value;
    }

    template <class T>
    void Convert(std::vector<T>& out) const {
        out.clear();
        for (const Value& item : Items()) out.push_back(item.As<T>());
    }

    std::shared_ptr<const Data> m_data;
};

struct Value::Entry {
    std::string key;
    Value value;
};

}  // namespace ham
