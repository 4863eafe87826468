/*
 * Splits the text of a design table into rows of named cells. The names come from the second line
 * counted, and each later line is checked and then paired with them by NameCells. Errors are
 * logged, and only missing column names end the reading early.
 */
#include "framework/data/D2TableMgr.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace ham::D2TableMgr {
namespace {

using Pieces = std::vector<std::string_view>;

TableCells NameCells(const Pieces& columns, const Pieces& cells) {
    TableCells row;
    for (size_t i = 0; i < columns.size(); ++i) {
        // A short row gets empty text for its missing cells, and cells beyond the last column are
        // dropped.
        row[std::string(Trim(columns[i]))] = i < cells.size() ? Trim(cells[i]) : "";
    }
    return row;
}

}  // namespace

std::vector<TableCells> LoadTableByText(std::string_view tableName, std::string_view tableText) {
    std::vector<TableCells> rows;
    std::set<std::string_view> firstCells;
    Pieces columns;
    int number = 0;
    for (const std::string_view line : Split(tableText, '\n')) {
        // Empty lines are not counted, but lines of blanks are, so they move the field line.
        if (line.empty()) continue;
        ++number;
        if (number < kFieldLine || Trim(line).empty()) continue;
        const Pieces cells = Split(line, '\t');
        if (number == kFieldLine) {
            columns = cells;
        } else if (columns.empty()) {
            // Reached when the field line was blank and so gave no names.
            Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", kFieldLine, tableName);
            break;
        } else if (cells.size() == 1 && columns.size() > 1) {
            // In a table of one column a lone cell is a whole row, so that case is let through.
            Log::Error("这是一个空行,表:{} , 行:{}", tableName, number);
        } else if (!firstCells.insert(cells.front()).second) {
            Log::Error("A row with the same key has already been added. table:{} key:{} line:{}",
                       tableName, cells.front(), number);
        } else {
            rows.push_back(NameCells(columns, cells));
        }
    }
    return rows;
}

}  // namespace ham::D2TableMgr
