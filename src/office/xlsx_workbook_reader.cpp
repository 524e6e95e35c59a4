/*
 * Turns an xlsx package into rows of cell texts, for the Word and the PDF conversion alike.
 * parseXlsx loads shared strings, number formats and the date system first, because readCell looks
 * them up in the same workbook object while sheets are read. walkSheet pulls start and end events,
 * hands finished cells to SheetWalk and has it commit the row at the row's end. Both XML walks run
 * on the fast scanner first and start over on QXmlStreamReader when the scanner was unsure. The
 * sheets draw on one read budget in turn.
 */
#include "office/xlsx_workbook_reader.h"

#include "app/tr_conv_error.h"
#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_reader.h"
#include "ooxml/plain_xml_scanner.h"

#include <QDebug>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// Excel's last column is XFD: 24 x 676 + 6 x 26 + 4 = 16384.
constexpr int kMaxColumns = 16384;

const char* tagOf(XlsxReaderVariant variant)
{
    return variant == XlsxReaderVariant::Word ? "[XlsxToDocx]" : "[XlsxToPdf]";
}

struct CellRead {
    // Also -1 when the reference lies past kMaxColumns; SheetWalk::place skips such a cell.
    int column = 0; // one-based; 0 without letters
    QString text;
};

using XmlEvent = PlainXmlScanner::Event;

// QXmlStreamReader behind the scanner's interface: it reads the parts the
// scanner is not sure of, with the last word on where a broken part ends.
class QtXmlPull {
public:
    explicit QtXmlPull(const QByteArray& bytes) : xml(bytes) {}

    XmlEvent next()
    {
        // Text, comments and other tokens are passed over. A syntax error also makes atEnd() true,
        // so a broken part ends in Done like a whole one, and what was read before the break is
        // kept.
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return XmlEvent::Start;
            if (token == QXmlStreamReader::EndElement)
                return XmlEvent::End;
        }
        return XmlEvent::Done;
    }
    bool unsure() const { return false; }
    bool named(std::string_view name) const { return xml.name() == latin1(name); }
    QString attribute(std::string_view name) const { return xml.attributes().value(latin1(name)).toString(); }
    // Reads past the element's own end tag, so the walks get no End event for it. Text in child
    // elements is joined in instead of raising an error.
    QString elementText() { return xml.readElementText(QXmlStreamReader::IncludeChildElements); }

private:
    static QLatin1StringView latin1(std::string_view name) { return QLatin1StringView(name.data(), qsizetype(name.size())); }
    QXmlStreamReader xml;
};

// The scanner with the same names as QtXmlPull.
class FastXmlPull : public PlainXmlScanner {
public:
    using PlainXmlScanner::PlainXmlScanner;
    bool named(std::string_view wanted) const { return name() == wanted; }
};

// Reads one "c" element up to its end (or the end or error of the part).
template <class Xml>
CellRead readCell(Xml& xml, const XlsxWorkbookData& workbook)
{
    CellRead cell;
    // The attributes belong to the current start tag, so they are all taken before next() moves
    // on.
    cell.column = columnNumberOfReference(xml.attribute("r"));
    const QString type = xml.attribute("t");
    const bool shared = type == u"s";
    const bool inlineText = type == u"inlineStr";
    // A cell without a type is a number. Types other than number, shared and inline string show
    // their stored value unchanged.
    const bool number = type.isEmpty() || type == u"n";
    bool ok = false;
    const int style = xml.attribute("s").toInt(&ok);
    const int styleIndex = ok ? style : 0;
    bool phonetic = false; // inside a phonetic reading, which is no part of the text
    for (XmlEvent event = xml.next(); event != XmlEvent::Done; event = xml.next()) {
        if (event == XmlEvent::End && xml.named("c"))
            break;
        if (event == XmlEvent::End && xml.named("rPh"))
            phonetic = false;
        if (event != XmlEvent::Start)
            continue;
        if (xml.named("v")) {
            const QString value = xml.elementText();
            const int index = shared ? value.toInt(&ok) : -1;
            // A shared string's value is an index into the table. One that is not a number or is
            // out of range leaves the text empty, and place() then drops the cell if it has a
            // column.
            if (number)
                cell.text = workbook.numberFormats.display(value, styleIndex);
            else if (!shared)
                cell.text = value;
            else if (ok && index >= 0 && index < workbook.sharedStrings.size())
                cell.text = workbook.sharedStrings.at(index);
        } else if (xml.named("rPh")) {
            phonetic = true;
        } else if (xml.named("t") && inlineText && !phonetic) {
            // Appended, not assigned, because formatted text is split into runs: "Hel" and "lo" in
            // two "t" elements give "Hello".
            cell.text += xml.elementText();
        }
    }
    return cell;
}

// Gathers one sheet row by row and counts what it costs. It writes into the caller's sheet, which
// must outlive it, but holds its own copy of the budget.
class SheetWalk {
public:
    SheetWalk(XlsxReaderVariant variant, XlsxSheetData& sheet, const XlsxReadBudget& budget)
        : word(variant == XlsxReaderVariant::Word), sheet(sheet), budget(budget)
    {
    }

    // Reaching a limit exactly is still within the budget; only going past it ends the walk.
    bool overBudget() const { return cells > budget.maxCells || textChars > budget.maxTextChars; }
    qsizetype cellsRead() const { return cells; }
    qsizetype textRead() const { return textChars; }
    int maxColumns = 0;

    void place(const CellRead& read)
    {
        // A formatted or merged cell without a value takes no room: the
        // sheet prints as far as its values go.
        if (read.text.isEmpty() && read.column > 0)
            return;
        if (read.column < 0) {
            qWarning().noquote() << tagOf(word ? XlsxReaderVariant::Word : XlsxReaderVariant::Pdf)
                                 << "Cell beyond the last column skipped";
            return;
        }
        // Counted before placing, so text that a later cell at the same column replaces still uses
        // up budget.
        textChars += read.text.size();
        if (word) {
            // With one cell in the row, a cell at D pads to three and lands at index 3. A column
            // already passed pads nothing, and the cell goes after the last one.
            padTo(read.column - 1);
            row.append({read.text});
            ++cells;
        } else {
            const int target = read.column > 0 ? read.column - 1 : 0;
            padTo(target);
            // A second cell for the same column replaces the first. Otherwise the padding has made
            // the row exactly `target` long, unless it stopped at the budget, and then the sheet
            // is given up anyway.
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
        // Pads to the widest row so far; trimToValues evens out the earlier, shorter ones. This
        // also keeps a valueless row below a filled one as a blank row, while the Word variant
        // drops a row in which no cell was placed.
        if (!word)
            padTo(maxColumns);
        if (!row.isEmpty())
            sheet.rows.append(row);
        row.clear();
    }

private:
    void padTo(int count)
    {
        // The budget is tested per cell, since a single value in a far column can ask for
        // thousands of padding cells in its row.
        while (row.size() < count && !overBudget()) {
            row.append(XlsxCellData());
            ++cells;
        }
    }

    const bool word;
    XlsxSheetData& sheet;
    const XlsxReadBudget budget;
    qsizetype cells = 0;
    qsizetype textChars = 0;
    QList<XlsxCellData> row;
};

bool isEmptyRow(const QList<XlsxCellData>& row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const XlsxCellData& cell) { return cell.text.isEmpty(); });
}

// Empty rows after the last value and empty columns after the last one
// print nothing; the PDF variant's rows stay as wide as the widest.
void trimToValues(XlsxSheetData& sheet, bool pad)
{
    // Works from the end only, so empty rows between filled ones stay.
    while (!sheet.rows.isEmpty() && isEmptyRow(sheet.rows.last()))
        sheet.rows.removeLast();
    qsizetype width = 0;
    for (QList<XlsxCellData>& row : sheet.rows) {
        while (!row.isEmpty() && row.last().text.isEmpty())
            row.removeLast();
        width = std::max(width, row.size());
    }
    // Rows holding 1 and 2 cells up to their last value both end up 2 wide here; without `pad`
    // they stay 1 and 2.
    if (pad)
        for (QList<XlsxCellData>& row : sheet.rows)
            row.resize(width);
}

// Dropped is a Word sheet without rows. parseXlsx keeps such a sheet all the same, while
// parseSheetXml reports it as false.
enum class SheetOutcome { Kept, Dropped, OverBudget };

// readCell consumes a cell up to its end tag, so this loop goes on after it. A row is stored only
// at its end tag; if the part breaks off inside a row, that row is lost.
template <class Xml>
void walkSheet(Xml& xml, XlsxReaderVariant variant, XlsxSheetData& sheet, const XlsxWorkbookData& workbook,
              SheetWalk& walk)
{
    const bool word = variant == XlsxReaderVariant::Word;
    for (XmlEvent event = xml.next(); event != XmlEvent::Done && !walk.overBudget(); event = xml.next()) {
        if (event == XmlEvent::Start) {
            if (xml.named("col") && word) {
                const double width = xml.attribute("width").toDouble();
                if (width > 0)
                    sheet.columnWidths.append(width * 7);
            } else if (xml.named("drawing")) {
                sheet.hasDrawing = true;
            } else if (xml.named("row")) {
                walk.startRow();
            } else if (xml.named("c")) {
                walk.place(readCell(xml, workbook));
            }
        } else if (xml.named("row")) {
            walk.endRow();
        }
    }
}

// `budget` is what the workbook has left; the sheet's share is taken off it.
SheetOutcome parseSheet(const QByteArray& bytes, XlsxReaderVariant variant, XlsxSheetData& sheet,
                        const XlsxWorkbookData& workbook, XlsxReadBudget& budget)
{
    const bool word = variant == XlsxReaderVariant::Word;
    // The fast walk writes straight into `sheet`, so a second walk needs the state from before it.
    // It also needs a new SheetWalk, or cells and text would count twice.
    const XlsxSheetData before = sheet;
    auto walk = std::make_unique<SheetWalk>(variant, sheet, budget);
    FastXmlPull fast(bytes);
    walkSheet(fast, variant, sheet, workbook, *walk);
    if (fast.unsure()) {
        sheet = before;
        walk = std::make_unique<SheetWalk>(variant, sheet, budget);
        QtXmlPull exact(bytes);
        walkSheet(exact, variant, sheet, workbook, *walk);
    }
    if (walk->overBudget()) {
        qWarning().noquote() << tagOf(variant) << "Sheet" << sheet.name << "needs more than" << budget.maxCells
                             << "cells or" << budget.maxTextChars << "characters of text";
        return SheetOutcome::OverBudget;
    }
    trimToValues(sheet, !word);
    // Charges the cells as read, before trimming. Of 8388608 cells, a sheet that took 3000000
    // leaves 5388608 for the next.
    budget.maxCells -= walk->cellsRead();
    budget.maxTextChars -= walk->textRead();
    if (word) {
        // Fills up to the widest row as read, with the value a sheet width of 10 would give (10 x
        // 7).
        while (sheet.columnWidths.size() < walk->maxColumns)
            sheet.columnWidths.append(70);
        qDebug().noquote() << "[XlsxToDocx] Sheet" << sheet.name << ":" << sheet.rows.size() << "rows,"
                           << walk->maxColumns << "cols";
        return sheet.rows.isEmpty() ? SheetOutcome::Dropped : SheetOutcome::Kept;
    }
    qDebug().noquote() << "[XlsxToPdf] Parsed" << sheet.rows.size() << "rows," << walk->maxColumns << "cols";
    return SheetOutcome::Kept;
}

template <class Xml>
void walkSharedStrings(Xml& xml, QStringList& strings)
{
    QString current;
    bool phonetic = false; // inside a phonetic reading, which is no part of the text
    for (XmlEvent event = xml.next(); event != XmlEvent::Done; event = xml.next()) {
        if (event == XmlEvent::Start) {
            if (xml.named("si"))
                current.clear();
            else if (xml.named("rPh"))
                phonetic = true;
            else if (xml.named("t") && !phonetic)
                current += xml.elementText();
        } else if (xml.named("rPh")) {
            phonetic = false;
        } else if (xml.named("si")) {
            // Empty strings are stored too: cells refer to strings by position, so leaving one out
            // would shift all later ones.
            strings.append(current);
        }
    }
}

} // namespace

// Reads the letters as a base-26 number and stops at the first other character: "AB12" gives 1,
// then 1 x 26 + 2 = 28. Without leading letters the result is 0. Testing the limit inside the loop
// also keeps a long run of letters from overflowing the int.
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
    const qsizetype before = out.sharedStrings.size();
    FastXmlPull fast(xml);
    walkSharedStrings(fast, out.sharedStrings);
    if (fast.unsure()) {
        // Removes only what the fast walk added; strings that were in the list before stay.
        out.sharedStrings.resize(before);
        QtXmlPull exact(xml);
        walkSharedStrings(exact, out.sharedStrings);
    }
    qDebug().noquote() << tagOf(variant) << "Loaded" << out.sharedStrings.size() << "shared strings";
    return true;
}

bool parseSheetXml(const QByteArray& xml, XlsxReaderVariant variant, XlsxSheetData& sheet,
                   const XlsxWorkbookData& workbook, const XlsxReadBudget& budget)
{
    // A copy, so the caller's budget is not reduced.
    XlsxReadBudget left = budget;
    return parseSheet(xml, variant, sheet, workbook, left) == SheetOutcome::Kept;
}

bool parseXlsx(const QString& path, XlsxReaderVariant variant, XlsxWorkbookData& out,
               const XlsxReadBudget& budget)
{
    const bool word = variant == XlsxReaderVariant::Word;
    if (word)
        qDebug().noquote() << "[XlsxToDocx] parseXlsx called for:" << path;
    // Declared before the reader, so it is destroyed after it.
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
    out.numberFormats = XlsxNumberFormats::parse(readPart(reader.container, QStringLiteral("xl/styles.xml")));
    out.numberFormats.readDateSystem(readPart(reader.container, QStringLiteral("xl/workbook.xml")));
    XlsxReadBudget left = budget;
    for (const WorksheetEntry& entry : listWorksheets(reader.container)) {
        if (entry.hidden) {
            qDebug().noquote() << tagOf(variant) << "Hidden sheet" << entry.name << "left out";
            continue;
        }
        const QByteArray bytes = readPart(reader.container, entry.partPath);
        if (bytes.isEmpty())
            continue;
        XlsxSheetData sheet;
        sheet.name = entry.name;
        const SheetOutcome outcome = parseSheet(bytes, variant, sheet, out, left);
        if (outcome == SheetOutcome::OverBudget) {
            // Sheets already read are discarded as well, so no partial workbook is converted. The
            // flag lets the converters tell this from a file that cannot be read.
            out.sheets.clear();
            out.overBudget = true;
            break;
        }
        // A sheet without cells (only a drawing, or nothing) is still a sheet
        // of the workbook.
        out.sheets.append(sheet);
    }
    reader.close();
    // Also false when all sheets are hidden or their parts are empty.
    return !out.sheets.isEmpty();
}

QString workbookTooLarge()
{
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "工作簿过大：单元格或文字超出可转换的上限"));
}
