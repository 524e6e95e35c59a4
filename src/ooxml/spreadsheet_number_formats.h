#pragma once

#include "ooxml/spreadsheet_sheet.h"

#include <map>
#include <string>
#include <vector>

// The number formats of a workbook beyond the five of the cell kinds, in
// the order they were first met. Each one owns four cell formats, one per
// font (plain, bold, italic, both), after the kinds' twenty.
class SpreadsheetNumberFormats {
public:
    // Registers the format code of every number cell of the sheet.
    void addFormatsOf(const PdfXlsxSheet& sheet);
    void add(const std::string& code);

    // The cell format index of a number cell with this code and font, or -1
    // when the code is not registered.
    int styleIndexOf(const std::string& code, bool bold, bool italic) const;

    const std::vector<std::string>& codes() const { return m_codes; }

    // The id of a code: a built-in id where Excel has the code built in,
    // else 164 and up in registration order.
    int numFmtIdOf(std::size_t index) const;

    // Built-in id of a format code, or -1.
    static int builtInId(const std::string& code);

    static constexpr int kFirstCustomId = 164;
    static constexpr int kKindStyleCount = 20;

private:
    std::vector<std::string> m_codes;
    std::vector<int> m_ids;
    std::map<std::string, int> m_index;
    int m_customCount = 0;
};
