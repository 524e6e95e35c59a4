#include "office/xlsx_to_docx_converter.h"

#include "app/tr_conv_error.h"
#include "office/office_conversion.h"
#include "export/wordprocessing_builders.h"
#include "office/word_package_output.h"
#include "office/xlsx_workbook_reader.h"
#include "ooxml/xml_escape_text.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {

// Column width in points: the reader's width (sheet width x 7) x 20 twips,
// at least 360 twips; 1440 twips where the sheet gives none.
double columnWidthPoints(const XlsxSheetData& sheet, int column)
{
    if (column < sheet.columnWidths.size())
        return std::max(int(sheet.columnWidths.at(column) * 20), 360) / 20.0;
    return 72.0;
}

// A4 landscape less the two 720-twip margins.
constexpr double kPageTextWidthPoints = (16838 - 2 * 720) / 20.0;

} // namespace

std::string XlsxToDocxConverter::buildSheetTableXml(const XlsxSheetData& sheet, const XlsxToDocxOptions& options)
{
    int columns = 0;
    for (const auto& row : sheet.rows)
        columns = std::max(columns, int(row.size()));
    if (columns == 0)
        return {};
    Varnethert::DetectedTable table;
    table.rows = int(sheet.rows.size());
    table.cols = columns;
    table.hasBorders = true;
    for (int c = 0; c < columns; ++c) {
        table.colWidths.push_back(columnWidthPoints(sheet, c));
        table.width += table.colWidths.back();
    }
    // A sheet wider than the page is narrowed to it, so that no column
    // runs off the page edge.
    if (table.width > kPageTextWidthPoints) {
        const double factor = kPageTextWidthPoints / table.width;
        for (double& width : table.colWidths)
            width *= factor;
        table.width = kPageTextWidthPoints;
    }
    for (int r = 0; r < table.rows; ++r) {
        const auto& row = sheet.rows.at(r);
        for (int c = 0; c < columns; ++c) {
            Varnethert::TableCell cell;
            cell.row = r;
            cell.col = c;
            cell.width = table.colWidths[size_t(c)];
            if (c < row.size())
                cell.text = row.at(c).text.toStdString();
            cell.bold = r == 0 && options.firstRowHeader;
            table.cells.push_back(std::move(cell));
        }
    }
    return Varnethert::buildTableXml(table, 1.0);
}

std::string XlsxToDocxConverter::buildDocumentXml(const XlsxWorkbookData& workbook, const XlsxToDocxOptions& options)
{
    std::string xml = Varnethert::docxDocumentOpening(false);
    const bool headings = options.sheetHeadings && workbook.sheets.size() > 1;
    for (qsizetype i = 0; i < workbook.sheets.size(); ++i) {
        const XlsxSheetData& sheet = workbook.sheets.at(i);
        if (headings)
            xml += "<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr><w:r><w:t>"
                   + xmlEscapeText(sheet.name.toStdString()) + "</w:t></w:r></w:p>";
        xml += buildSheetTableXml(sheet, options);
        if (i + 1 < workbook.sheets.size())
            xml += "<w:p><w:pPr><w:spacing w:after=\"200\"/></w:pPr></w:p>";
    }
    xml += Varnethert::buildSectPrXml(841.9, 595.3, 1, 720);
    return xml + Varnethert::kDocxDocumentClosing;
}

bool XlsxToDocxConverter::writeDocx(const XlsxWorkbookData& workbook, const QString& output,
                                    const XlsxToDocxOptions& options)
{
    if (!writeWordPackage("[XlsxToDocx]", output, "XLSX to DOCX", kSheetsToDocxStylesXml,
                          buildDocumentXml(workbook, options)))
        return false;
    qDebug().noquote() << "[XlsxToDocx] Created DOCX with" << workbook.sheets.size() << "tables";
    return true;
}

OfficeConvertResult XlsxToDocxConverter::convert(const QString& input, const QString& output,
                                                 const XlsxToDocxOptions& options,
                                                 const std::function<void(int)>& progress) const
{
    XlsxWorkbookData workbook;
    OfficeConversionSteps steps;
    steps.read = [&] {
        if (!parseXlsx(input, XlsxReaderVariant::Word, workbook))
            return false;
        qDebug().noquote() << "[XlsxToDocx] Parsed:" << workbook.sheets.size() << "sheets,"
                           << workbook.sharedStrings.size() << "shared strings";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 XLSX 文件");
    steps.write = [&] { return writeDocx(workbook, output, options); };
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 DOCX 文件"));
    steps.successLog = "[XlsxToDocx] Conversion successful:";
    return runOfficeConversion(input, output, progress, steps);
}
