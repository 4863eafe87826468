#pragma once

#include <span>
#include <type_traits>
#include <typeinfo>

namespace ham {

/// The values sent with a message. They belong to the sender and last only for the delivery.
class Payload {
public:
    struct Item {
        template <class T>
        explicit Item(const T& value) : address(&value), type(&typeid(T)) {
            if constexpr (std::is_enum_v<T>) enumNumber = static_cast<int>(value);
        }

        const void* address;
        const std::type_info* type;
        int enumNumber = 0;
    };

    explicit Payload(std::span<const Item> items = {}) : m_items(items) {}

    bool IsEmpty() const { return m_items.empty(); }

    template <class T>
    bool Holds(size_t index) const {
        return index < m_items.size() && *m_items[index].type == typeid(T);
    }

    /// T must be exactly the type that was sent; anything else logs an error and reads as zero.
    template <class T>
    T Get(size_t index) const {
        if (Holds<T>(index)) return *static_cast<const T*>(m_items[index].address);
        LogMismatch(index, typeid(T));
        return T{};
    }

    /// Reads a value of any enum as the E of the same number.
    template <class E>
    E GetByNumber(size_t index) const {
        return static_cast<E>(index < m_items.size() ? m_items[index].enumNumber : 0);
    }

private:
    void LogMismatch(size_t index, const std::type_info& wanted) const;

    std::span<const Item> m_items;
};

}  // namespace ham
