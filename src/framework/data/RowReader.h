#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "framework/data/D2TableMgr.h"

namespace ham {

/// The row cannot be used at all.
struct BadRow : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Turns the cells of one row into a record's fields. A bad cell leaves its field at zero; only an
/// enum without its column, or a bad item in a list, throws BadRow.
class RowReader {
public:
    RowReader(std::string_view recordName, const TableCells& cells, int line)
        : m_recordName(recordName), m_cells(cells), m_line(line) {}

    void Read(std::string_view column, std::string& field) const { field = Cell(column); }

    void Read(std::string_view column, bool& field) const {
        const auto value = ParseValue<bool>(Cell(column));
        if (!value) LogBadCell(column);
        field = value.value_or(false);
    }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Read(std::string_view column, Number& field) const {
        field = ParseValue<Number>(Cell(column)).value_or(0);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(std::string_view column, Enum& field) const {
        const std::string_view cell = Cell(column);
        if (!m_cells.contains(column)) throw BadRow(fmt::format("No column {}", column));
        const auto value = ParseValue<Enum>(cell);
        if (!value) {
            Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", column,
                       TypeName<Enum>(), cell);
        }
        field = value.value_or(Enum{});
    }

    template <class Item>
    void Read(std::string_view column, std::vector<Item>& field) const {
        const std::string_view cell = Cell(column);
        if (cell.empty()) return;
        for (const std::string_view piece : Split(cell, ';')) {
            const auto value = ParseValue<Item>(piece);
            if (!value) RejectItem(column, TypeName<Item>(), Trim(piece));
            field.push_back(*value);
        }
    }

private:
    /// An empty text is the zero value, and an enum may also be given by its number.
    template <class T>
    static std::optional<T> ParseValue(std::string_view text) {
        if (text.empty()) return T{};
        if constexpr (std::is_enum_v<T>) {
            if (const auto number = ParseNumber<int>(text)) return static_cast<T>(*number);
            return ParseEnum<T>(Trim(text));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return T(Trim(text));
        } else if constexpr (std::is_same_v<T, bool>) {
            const bool isTrue = EqualsIgnoringCase(Trim(text), "true");
            if (isTrue || EqualsIgnoringCase(Trim(text), "false")) return isTrue;
            return std::nullopt;
        } else {
            return ParseNumber<T>(text);
        }
    }

    /// Logs an error and gives an empty text when the table lacks the column.
    std::string_view Cell(std::string_view column) const;
    void LogBadCell(std::string_view column) const;
    [[noreturn]] void RejectItem(std::string_view column, std::string_view type,
                                 std::string_view item) const;

    std::string_view m_recordName;
    const TableCells& m_cells;
    int m_line;
};

}  // namespace ham
