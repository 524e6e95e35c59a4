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
#include <vector>

namespace {

// A4 landscape less the two 720-twip margins.
constexpr int kPageTextWidthTwips = 16838 - 2 * 720;

// Column widths in twips: the reader's width (sheet width x 7) x 20, at
// least 360; 1440 where the sheet gives none. A sheet wider than the page
// is narrowed to it, so that no column runs off the page edge.
std::vector<int> columnWidthsTwips(const XlsxSheetData& sheet, int columns)
{
    std::vector<int> widths;
    long long total = 0;
    for (int c = 0; c < columns; ++c) {
        widths.push_back(c < sheet.columnWidths.size() ? std::max(int(sheet.columnWidths.at(c) * 20), 360) : 1440);
        total += widths.back();
    }
    if (total > kPageTextWidthTwips)
        for (int& width : widths)
            width = std::max(1, int(width * double(kPageTextWidthTwips) / double(total)));
    return widths;
}

void appendCell(std::string& xml, const std::string& width, const XlsxCellData* cell, bool header)
{
    xml += "<w:tc><w:tcPr><w:tcW w:w=\"";
    xml += width;
    xml += "\" w:type=\"dxa\"/>";
    if (header)
        xml += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9E2F3\"/>";
    xml += "</w:tcPr><w:p>";
    if (header)
        xml += "<w:pPr><w:jc w:val=\"center\"/></w:pPr>";
    if (cell && !cell->text.isEmpty()) {
        xml += header ? "<w:r><w:rPr><w:b/></w:rPr>" : "<w:r><w:rPr/>";
        xml += "<w:t xml:space=\"preserve\">";
        xml += xmlEscapeText(cell->text.toStdString());
        xml += "</w:t></w:r>";
    }
    xml += "</w:p></w:tc>";
}

} // namespace

std::string XlsxToDocxConverter::buildSheetTableXml(const XlsxSheetData& sheet, const XlsxToDocxOptions& options)
{
    int columns = 0;
    for (const auto& row : sheet.rows)
        columns = std::max(columns, int(row.size()));
    if (columns == 0)
        return {};
    const std::vector<int> widths = columnWidthsTwips(sheet, columns);
    std::vector<std::string> widthTexts;
    for (int width : widths)
        widthTexts.push_back(std::to_string(width));

    std::string xml;
    xml.reserve(size_t(sheet.rows.size()) * size_t(columns) * 110);
    xml += "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"0\" w:type=\"auto\"/>"
           "<w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"04A0\"/></w:tblPr><w:tblGrid>";
    for (const std::string& width : widthTexts)
        xml += "<w:gridCol w:w=\"" + width + "\"/>";
    xml += "</w:tblGrid>";
    for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
        const QList<XlsxCellData>& row = sheet.rows.at(r);
        const bool header = r == 0 && options.firstRowHeader;
        xml += header ? "<w:tr><w:trPr><w:tblHeader/></w:trPr>" : "<w:tr>";
        for (int c = 0; c < columns; ++c)
            appendCell(xml, widthTexts[size_t(c)], c < row.size() ? &row.at(c) : nullptr, header);
        xml += "</w:tr>";
    }
    xml += "</w:tbl>";
    return xml;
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
        const std::string table = buildSheetTableXml(sheet, options);
        xml += table;
        if (i + 1 < workbook.sheets.size())
            xml += "<w:p><w:pPr><w:spacing w:after=\"200\"/></w:pPr></w:p>";
        else if (!table.empty())
            xml += "<w:p/>"; // the body ends with a paragraph, as Word expects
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
