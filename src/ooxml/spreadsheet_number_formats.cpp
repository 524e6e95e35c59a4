/*
 * Gives a distinct format code one position in registration order; its number format id and its
 * block of four cell formats both follow from that position. Codes must be registered before the
 * styles part and the worksheets are built, or the two would count differently.
 */
#include "ooxml/spreadsheet_number_formats.h"

namespace {

int fontOf(bool bold, bool italic)
{
    return (italic ? 2 : 0) + (bold ? 1 : 0);
}

} // namespace

void SpreadsheetNumberFormats::addFormatsOf(const PdfXlsxSheet& sheet)
{
    for (const PdfXlsxCell& cell : sheet.cells) {
        if (cell.kind != CellValueKind::Text && !cell.numberFormat.empty())
            add(cell.numberFormat);
    }
}

void SpreadsheetNumberFormats::add(const std::string& code)
{
    // emplace leaves an existing entry alone, so a repeated code keeps its first position and uses
    // up no custom id.
    if (!m_index.emplace(code, int(m_codes.size())).second)
        return;
    m_codes.push_back(code);
    const int builtIn = builtInId(code);
    // Built-in codes do not advance the counter: "0.00", "0.000", "0.0" get 2, 164, 165.
    m_ids.push_back(builtIn >= 0 ? builtIn : kFirstCustomId + m_customCount++);
}

int SpreadsheetNumberFormats::styleIndexOf(const std::string& code, bool bold, bool italic) const
{
    const auto found = m_index.find(code);
    if (found == m_index.end())
        return -1;
    // The second code in bold gives 20 + 4 * 1 + 1 = 25.
    return kKindStyleCount + 4 * found->second + fontOf(bold, italic);
}

int SpreadsheetNumberFormats::numFmtIdOf(std::size_t index) const
{
    return m_ids.at(index);
}

int SpreadsheetNumberFormats::builtInId(const std::string& code)
{
    static const std::map<std::string, int> kBuiltIn{{"0", 1},  {"0.00", 2}, {"#,##0", 3},
                                                     {"#,##0.00", 4}, {"0%", 9}, {"0.00%", 10}};
    const auto found = kBuiltIn.find(code);
    return found == kBuiltIn.end() ? -1 : found->second;
}
