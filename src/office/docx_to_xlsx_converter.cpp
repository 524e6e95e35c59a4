/*
 * Turns a parsed Word document into an XLSX package. convert gives runOfficeConversion two steps:
 * the first fills a local DocxDocument, the second passes it to writeXlsx, so the write depends on
 * a finished read. writeXlsx builds the sheets in memory with buildDocxSheets, then writes
 * workbook, styles, shared strings and worksheets as parts and joins them by relationships. A
 * failure in between is remembered by the package and comes out at commit.
 */
#include "office/docx_to_xlsx_converter.h"

#include "app/tr_conv_error.h"
#include "office/office_conversion.h"
#include "office/docx_body_reader.h"
#include "office/docx_table_grid.h"
#include "office/office_package_output.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/spreadsheet_part_texts.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <unordered_set>

namespace {

// Runs are joined without a separator, since a run may end in the middle of a word; their
// formatting is dropped.
std::string paragraphText(const DocxParagraph& paragraph)
{
    QString text;
    for (const DocxRun& run : paragraph.runs)
        text += run.text;
    return text.toStdString();
}

std::string cellText(const DocxTableCell& cell)
{
    std::string text;
    // A line feed goes between paragraphs, not after the last one. Empty paragraphs keep their
    // line, so "a", "" and "b" give "a", a blank line and "b" in one cell.
    for (qsizetype i = 0; i < cell.paragraphs.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += paragraphText(cell.paragraphs.at(i));
    }
    return text;
}

DocxXlsxCell textCell(int row, int col, std::string text)
{
    DocxXlsxCell cell;
    cell.row = row;
    cell.col = col;
    cell.text = std::move(text);
    return cell;
}

DocxXlsxSheet tableSheet(const DocxTable& table, int number)
{
    DocxXlsxSheet sheet;
    sheet.name = "Table" + std::to_string(number);
    // Keys are column indexes from 0. Points are divided by 7 with a floor of 8: a 105 pt column
    // gets 15, while a 35 pt column would get 5 and is raised to 8.
    for (qsizetype i = 0; i < table.columnWidthsPt.size(); ++i)
        sheet.columnWidths[int(i)] = std::max(table.columnWidthsPt.at(i) / 7.0, 8.0);
    // Each cell at its grid place; a merged cell also names its range.
    for (const DocxGridCell& grid : placeTableCells(table)) {
        sheet.cells.push_back(textCell(grid.row, grid.column, cellText(*grid.cell)));
        // Grid rows count from 0 and range rows from 1, so the last row is row + 1 + rowSpan - 1.
        // A cell at row 1, column 0 that spans 2 rows and 3 columns gives "A2:C3".
        if (grid.rowSpan > 1 || grid.colSpan > 1)
            sheet.mergeRanges.push_back(columnLetters(grid.column) + std::to_string(grid.row + 1) + ":"
                                        + columnLetters(grid.column + grid.colSpan - 1)
                                        + std::to_string(grid.row + grid.rowSpan));
    }
    return sheet;
}

} // namespace

std::vector<DocxXlsxSheet> buildDocxSheets(const DocxDocument& document, const DocxToXlsxOptions& options)
{
    DocxXlsxSheet content;
    content.name = "Content";
    std::vector<DocxXlsxSheet> tables;
    int row = 0;
    for (const DocxBodyItem& item : document.items) {
        if (item.kind == DocxBodyItemKind::Table) {
            // The number is the count of tables gathered so far plus one, so names follow the body
            // order: Table1, Table2 and so on.
            tables.push_back(tableSheet(document.tables.at(item.index), int(tables.size()) + 1));
        } else if (options.includeParagraphs) {
            std::string text = paragraphText(document.paragraphs.at(item.index));
            // The row advances only for a paragraph that is kept, so empty ones leave no gap: "a",
            // "" and "b" land in rows 0 and 1.
            if (!text.empty())
                content.cells.push_back(textCell(row++, 0, std::move(text)));
        }
    }
    std::vector<DocxXlsxSheet> sheets;
    // Paragraph text is gathered apart from the tables and goes first, even when a table opens the
    // document. Without any text the sheet is left out.
    if (!content.cells.empty())
        sheets.push_back(std::move(content));
    for (DocxXlsxSheet& sheet : tables)
        sheets.push_back(std::move(sheet));
    // A workbook needs at least one sheet. An empty document, or one of paragraphs alone with
    // includeParagraphs off, gets a blank one.
    if (sheets.empty()) {
        sheets.emplace_back();
        sheets.back().name = "Sheet1";
    }
    return sheets;
}

std::vector<std::string> collectSharedStrings(const std::vector<DocxXlsxSheet>& sheets)
{
    std::vector<std::string> strings;
    std::unordered_set<std::string> seen;
    // insert reports true only for a text not seen before, so "x", "y", "x" gives "x", "y". The
    // vector keeps the order, which the set alone would lose. An empty cell text counts as a
    // string too.
    for (const DocxXlsxSheet& sheet : sheets)
        for (const DocxXlsxCell& cell : sheet.cells)
            if (seen.insert(cell.text).second)
                strings.push_back(cell.text);
    return strings;
}

bool writeXlsx(const DocxDocument& document, const QString& output, const DocxToXlsxOptions& options)
{
    using namespace SpreadsheetParts;
    OfficePackageOutput package("[DocxToXlsx]");
    if (!package.open(output, "DOCX to XLSX"))
        return false;
    const std::vector<DocxXlsxSheet> sheets = buildDocxSheets(document, options);
    std::vector<WorkbookSheetEntry> entries;
    // The workbook XML is built from these ids, so the loop that relates the worksheets must use
    // the same ones; it takes them from here again by index.
    for (size_t i = 0; i < sheets.size(); ++i)
        entries.push_back({sheets[i].name, "rIdSheet" + std::to_string(i + 1)});

    // The handle is kept because styles, shared strings and worksheets are related to the
    // workbook, while the workbook itself is related to the package.
    const opcPart workbook = package.writePart(kWorkbookPart, kCtWorkbook, buildWorkbookXml(entries));
    package.relate(nullptr, kWorkbookRelId, kWorkbookPart, OoxmlNames::kRelOfficeDocument);
    package.writePart(kStylesPart, kCtStyles, buildStylesXml());
    package.relate(workbook, kStylesRelId, kStylesPart, OoxmlNames::kRelStyles);
    package.writePart(kSharedStringsPart, kCtSharedStrings, buildSharedStringsXml(collectSharedStrings(sheets)));
    package.relate(workbook, "rIdSS", kSharedStringsPart, OoxmlNames::kRelSharedStrings);
    for (size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string part = "xl/worksheets/sheet" + n + ".xml";
        package.writePart(part.c_str(), kCtWorksheet, buildWorksheetXml(sheets[i]));
        package.relate(workbook, entries[i].second.c_str(), part.c_str(),
                       OoxmlNames::kRelWorksheet);
    }
    if (!package.commit())
        return false;
    qDebug().noquote() << "[DocxToXlsx] Created" << sheets.size() << "sheets";
    return true;
}

OfficeConvertResult DocxToXlsxConverter::convert(const QString& input, const QString& output,
                                                 const DocxToXlsxOptions& options,
                                                 const std::function<void(int)>& progress) const
{
    // Both steps capture the document by reference. It outlives them because runOfficeConversion
    // calls them before it returns.
    DocxDocument document;
    OfficeConversionSteps steps;
    steps.read = [&] {
        if (!parseDocx(input, DocxReaderVariant::Xlsx, document))
            return false;
        qDebug().noquote() << "[DocxToXlsx] Parsed:" << document.paragraphs.size() << "paragraphs,"
                           << document.tables.size() << "tables";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 DOCX 文件");
    steps.write = [&] { return writeXlsx(document, output, options); };
    // This message is translated at once, whereas readError stays a key that runOfficeConversion
    // translates when the read fails.
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 XLSX 文件"));
    steps.successLog = "[DocxToXlsx] Conversion successful:";
    return runOfficeConversion(input, output, progress, steps);
}
