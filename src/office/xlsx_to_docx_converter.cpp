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

// The fixed texts of one table's cells, made once per column.
struct CellTexts {
    std::vector<int> widths;
    std::vector<std::string> bodyOpen;   // up to and with the cell's "<w:p>"
    std::vector<std::string> headerOpen; // the same, shaded and centred

    CellTexts(const XlsxSheetData& sheet, int columns) : widths(columnWidthsTwips(sheet, columns))
    {
        for (const int width : widths) {
            const std::string tcW = "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>";
            bodyOpen.push_back(tcW + "</w:tcPr><w:p>");
            headerOpen.push_back(tcW + "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9E2F3\"/></w:tcPr><w:p>"
                                       "<w:pPr><w:jc w:val=\"center\"/></w:pPr>");
        }
    }
};

void appendCell(std::string& xml, const CellTexts& texts, int column, const XlsxCellData* cell, bool header)
{
    xml += header ? texts.headerOpen[size_t(column)] : texts.bodyOpen[size_t(column)];
    if (cell && !cell->text.isEmpty()) {
        xml += header ? "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">"
                      : "<w:r><w:rPr/><w:t xml:space=\"preserve\">";
        appendXmlEscapedText(xml, cell->text);
        xml += "</w:t></w:r>";
    }
    xml += "</w:p></w:tc>";
}

// One empty cell over the columns from `first` to the row's end.
void appendTrailingSpan(std::string& xml, const CellTexts& texts, int first)
{
    long long width = 0;
    for (size_t c = size_t(first); c < texts.widths.size(); ++c)
        width += texts.widths[c];
    xml += "<w:tc><w:tcPr><w:tcW w:w=\"";
    xml += std::to_string(width);
    xml += "\" w:type=\"dxa\"/><w:gridSpan w:val=\"";
    xml += std::to_string(int(texts.widths.size()) - first);
    xml += "\"/></w:tcPr><w:p></w:p></w:tc>";
}

// Columns from here to the end of the row hold no text.
int trailingEmptyFrom(const QList<XlsxCellData>& row)
{
    qsizetype end = row.size();
    while (end > 0 && row.at(end - 1).text.isEmpty())
        --end;
    return int(end);
}

// False, writing nothing, for a sheet without content.
bool appendSheetTable(XmlTextSink& sink, const XlsxSheetData& sheet, const XlsxToDocxOptions& options)
{
    int columns = 0;
    for (const auto& row : sheet.rows)
        columns = std::max(columns, int(row.size()));
    if (columns == 0)
        return false;
    const CellTexts texts(sheet, columns);
    std::string& xml = sink.text;
    xml += "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"0\" w:type=\"auto\"/>"
           "<w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"04A0\"/></w:tblPr><w:tblGrid>";
    for (const int width : texts.widths)
        xml += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
    xml += "</w:tblGrid>";
    for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
        const QList<XlsxCellData>& row = sheet.rows.at(r);
        const bool header = r == 0 && options.firstRowHeader;
        xml += header ? "<w:tr><w:trPr><w:tblHeader/></w:trPr>" : "<w:tr>";
        // The first row lays out every grid column cell by cell; on later
        // rows a run of two or more empty cells at the end becomes one cell
        // spanning them, so that a far column in one row does not multiply
        // the document by the row count.
        const int spanFrom = r == 0 ? columns : trailingEmptyFrom(row);
        const int cells = columns - spanFrom >= 2 ? spanFrom : columns;
        for (int c = 0; c < cells; ++c)
            appendCell(xml, texts, c, c < row.size() ? &row.at(c) : nullptr, header);
        if (cells < columns)
            appendTrailingSpan(xml, texts, cells);
        xml += "</w:tr>";
        sink.pause();
    }
    xml += "</w:tbl>";
    return true;
}

void appendDocument(XmlTextSink& sink, const XlsxWorkbookData& workbook, const XlsxToDocxOptions& options)
{
    std::string& xml = sink.text;
    xml += Varnethert::docxDocumentOpening(false);
    const bool headings = options.sheetHeadings && workbook.sheets.size() > 1;
    for (qsizetype i = 0; i < workbook.sheets.size(); ++i) {
        const XlsxSheetData& sheet = workbook.sheets.at(i);
        if (headings) {
            xml += "<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr><w:r><w:t>";
            appendXmlEscapedText(xml, sheet.name);
            xml += "</w:t></w:r></w:p>";
        }
        const bool table = appendSheetTable(sink, sheet, options);
        if (i + 1 < workbook.sheets.size())
            xml += "<w:p><w:pPr><w:spacing w:after=\"200\"/></w:pPr></w:p>";
        else if (table)
            xml += "<w:p/>"; // the body ends with a paragraph, as Word expects
    }
    xml += Varnethert::buildSectPrXml(841.9, 595.3, 1, 720);
    xml += Varnethert::kDocxDocumentClosing;
}

} // namespace

std::string XlsxToDocxConverter::buildSheetTableXml(const XlsxSheetData& sheet, const XlsxToDocxOptions& options)
{
    XmlTextSink sink;
    appendSheetTable(sink, sheet, options);
    return std::move(sink.text);
}

std::string XlsxToDocxConverter::buildDocumentXml(const XlsxWorkbookData& workbook, const XlsxToDocxOptions& options)
{
    XmlTextSink sink;
    appendDocument(sink, workbook, options);
    return std::move(sink.text);
}

bool XlsxToDocxConverter::writeDocx(const XlsxWorkbookData& workbook, const QString& output,
                                    const XlsxToDocxOptions& options)
{
    if (!writeWordPackage("[XlsxToDocx]", output, "XLSX to DOCX", kSheetsToDocxStylesXml,
                          [&](XmlTextSink& sink) { appendDocument(sink, workbook, options); }))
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
        if (!parseXlsx(input, XlsxReaderVariant::Word, workbook, options.readBudget))
            return false;
        qDebug().noquote() << "[XlsxToDocx] Parsed:" << workbook.sheets.size() << "sheets,"
                           << workbook.sharedStrings.size() << "shared strings";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 XLSX 文件");
    steps.write = [&] { return writeDocx(workbook, output, options); };
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 DOCX 文件"));
    steps.successLog = "[XlsxToDocx] Conversion successful:";
    OfficeConvertResult result = runOfficeConversion(input, output, progress, steps);
    if (workbook.overBudget)
        result.message = workbookTooLarge();
    return result;
}
