#include "office/xlsx_workbook_reader.h"

#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_reader.h"

#include <QDebug>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

constexpr int kMaxColumns = 16384;

const char* tagOf(XlsxReaderVariant variant)
{
    return variant == XlsxReaderVariant::Word ? "[XlsxToDocx]" : "[XlsxToPdf]";
}

struct CellRead {
    int column = 0; // one-based; 0 without letters
    QString text;
};

// Reads one "c" element up to its end (or the end or error of the part).
CellRead readCell(QXmlStreamReader& xml, const XlsxWorkbookData& workbook)
{
    CellRead cell;
    const QXmlStreamAttributes attrs = xml.attributes();
    cell.column = columnNumberOfReference(attrs.value(QLatin1String("r")));
    const QStringView type = attrs.value(QLatin1String("t"));
    const bool shared = type == u"s";
    const bool inlineText = type == u"inlineStr";
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"v") {
            const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            bool ok = false;
            const int index = shared ? value.toInt(&ok) : -1;
            if (!shared)
                cell.text = value;
            else if (ok && index >= 0 && index < workbook.sharedStrings.size())
                cell.text = workbook.sharedStrings.at(index);
        } else if (xml.name() == u"t" && inlineText) {
            cell.text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return cell;
}

class SheetWalk {
public:
    SheetWalk(XlsxReaderVariant variant, XlsxSheetData& sheet, qsizetype budget)
        : word(variant == XlsxReaderVariant::Word), sheet(sheet), budget(budget)
    {
    }

    bool overBudget() const { return cells > budget; }
    int maxColumns = 0;

    void place(const CellRead& read)
    {
        if (read.column < 0) {
            qWarning().noquote() << tagOf(word ? XlsxReaderVariant::Word : XlsxReaderVariant::Pdf)
                                 << "Cell beyond the last column skipped";
            return;
        }
        if (word) {
            padTo(read.column - 1);
            row.append({read.text});
            ++cells;
        } else {
            const int target = read.column > 0 ? read.column - 1 : 0;
            padTo(target);
            if (target < row.size()) {
                row[target].text = read.text;
            } else {
                row.append({read.text});
                ++cells;
            }
        }
        maxColumns = std::max(maxColumns, int(row.size()));
    }

    void startRow() { row.clear(); }

    void endRow()
    {
        if (!word)
            padTo(maxColumns);
        if (!row.isEmpty())
            sheet.rows.append(row);
        row.clear();
    }

private:
    void padTo(int count)
    {
        while (row.size() < count && !overBudget()) {
            row.append(XlsxCellData());
            ++cells;
        }
    }

    const bool word;
    XlsxSheetData& sheet;
    const qsizetype budget;
    qsizetype cells = 0;
    QList<XlsxCellData> row;
};

qsizetype cellCount(const XlsxWorkbookData& workbook)
{
    qsizetype n = 0;
    for (const XlsxSheetData& sheet : workbook.sheets)
        for (const auto& row : sheet.rows)
            n += row.size();
    return n;
}

enum class SheetOutcome { Kept, Dropped, OverBudget };

SheetOutcome parseSheet(const QByteArray& bytes, XlsxReaderVariant variant, XlsxSheetData& sheet,
                        const XlsxWorkbookData& workbook, qsizetype budget)
{
    const bool word = variant == XlsxReaderVariant::Word;
    SheetWalk walk(variant, sheet, budget);
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !walk.overBudget()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"col" && word) {
                const double width = xml.attributes().value(QLatin1String("width")).toDouble();
                if (width > 0)
                    sheet.columnWidths.append(width * 7);
            } else if (xml.name() == u"row") {
                walk.startRow();
            } else if (xml.name() == u"c") {
                walk.place(readCell(xml, workbook));
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"row") {
            walk.endRow();
        }
    }
    if (walk.overBudget()) {
        qWarning().noquote() << tagOf(variant) << "Sheet" << sheet.name << "needs more than" << budget << "cells";
        return SheetOutcome::OverBudget;
    }
    if (word) {
        while (sheet.columnWidths.size() < walk.maxColumns)
            sheet.columnWidths.append(70);
        qDebug().noquote() << "[XlsxToDocx] Sheet" << sheet.name << ":" << sheet.rows.size() << "rows,"
                           << walk.maxColumns << "cols";
        return sheet.rows.isEmpty() ? SheetOutcome::Dropped : SheetOutcome::Kept;
    }
    qDebug().noquote() << "[XlsxToPdf] Parsed" << sheet.rows.size() << "rows," << walk.maxColumns << "cols";
    return SheetOutcome::Kept;
}

} // namespace

int columnNumberOfReference(QStringView reference)
{
    int number = 0;
    for (const QChar c : reference) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        number = number * 26 + (u - u'A' + 1);
        if (number > kMaxColumns)
            return -1;
    }
    return number;
}

bool parseSharedStrings(const QByteArray& xml, XlsxReaderVariant variant, XlsxWorkbookData& out)
{
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == u"si")
                current.clear();
            else if (reader.name() == u"t")
                current += reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"si") {
            out.sharedStrings.append(current);
        }
    }
    qDebug().noquote() << tagOf(variant) << "Loaded" << out.sharedStrings.size() << "shared strings";
    return true;
}

bool parseSheetXml(const QByteArray& xml, XlsxReaderVariant variant, XlsxSheetData& sheet,
                   const XlsxWorkbookData& workbook)
{
    return parseSheet(xml, variant, sheet, workbook, kMaxWorkbookCells) == SheetOutcome::Kept;
}

bool parseXlsx(const QString& path, XlsxReaderVariant variant, XlsxWorkbookData& out)
{
    const bool word = variant == XlsxReaderVariant::Word;
    if (word)
        qDebug().noquote() << "[XlsxToDocx] parseXlsx called for:" << path;
    const OpcLibrarySession library;
    if (!library.ok()) {
        if (!word)
            qWarning().noquote() << "[XlsxToPdf] Failed to init libooxml";
        return false;
    }
    OpcPackageReader reader;
    QString error;
    if (!reader.open(path, &error)) {
        if (word)
            qDebug().noquote() << "[XlsxToDocx] FAIL:" << error;
        else
            qWarning().noquote() << "[XlsxToPdf]" << error << path;
        return false;
    }
    if (!word)
        qDebug().noquote() << "[XlsxToPdf] Opened OPC container:" << path;
    const QByteArray strings = readPart(reader.container, QStringLiteral("xl/sharedStrings.xml"));
    if (!strings.isEmpty())
        parseSharedStrings(strings, variant, out);
    for (const WorksheetEntry& entry : listWorksheets(reader.container)) {
        const QByteArray bytes = readPart(reader.container, entry.partPath);
        if (bytes.isEmpty())
            continue;
        XlsxSheetData sheet;
        sheet.name = entry.name;
        const SheetOutcome outcome = parseSheet(bytes, variant, sheet, out, kMaxWorkbookCells - cellCount(out));
        if (outcome == SheetOutcome::OverBudget) {
            out.sheets.clear();
            break;
        }
        if (outcome == SheetOutcome::Kept)
            out.sheets.append(sheet);
    }
    reader.close();
    return !out.sheets.isEmpty();
}
