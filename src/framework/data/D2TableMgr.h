#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ham {

/// One row of a table: the trimmed text of each cell, by column name.
using TableCells = std::map<std::string, std::string, std::less<>>;

/// The text format of the design tables: a comment line, a line of column names, then one row to
/// a line, with tabs between the cells.
namespace D2TableMgr {

inline constexpr int kFieldLine = 2;
inline constexpr int kContentLine = 3;

/// The rows in file order. A row of one cell, or one that repeats an earlier row's first cell, is
/// logged and left out.
std::vector<TableCells> LoadTableByText(std::string_view tableName, std::string_view tableText);

}  // namespace D2TableMgr
}  // namespace ham
