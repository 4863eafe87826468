/*
 * Looks up cells by column name and reports the faulty ones. A missing column is only logged and
 * reads as empty text, while a rejected list item also ends the row by throwing BadRow.
 */
#include "framework/data/RowReader.h"

namespace ham {

std::string_view RowReader::Cell(std::string_view column) const {
    if (const auto found = m_cells.find(column); found != m_cells.end()) return found->second;
    LogBadCell(column);
    return {};
}

void RowReader::LogBadCell(std::string_view column) const {
    Log::Error("表\"{}\"：第{}行第{}列数据填写错误: ", m_recordName, m_line, column);
}

void RowReader::RejectItem(std::string_view column, std::string_view type,
                           std::string_view item) const {
    const std::string reason = fmt::format("\"{}\" is no {}", item, type);
    Log::Error("ParseValue type:{}, value:{}, failed: {}", type, item, reason);
    LogBadCell(column);
    throw BadRow(reason);
}

}  // namespace ham
