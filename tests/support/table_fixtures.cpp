/*
 * Makes PDFs and Word files that hold known tables, and the lists of cells or words a reader of
 * them should return. The page builders give JSON lines and rules; the functions that return a
 * path hash such a description into a cache file name and pass it to a Python script. Body rows on
 * the page and in the expected lists come from the same data, so a changed figure reaches both,
 * while headings and captions are written out in each place. Expected grids and cellLayout share
 * the form "row,column:rowspan x colspan=text", so the two can be compared directly as string
 * lists.
 */
#include "support/table_fixtures.h"

#include "support/testing_env.h"

#include "pdf/detected_table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtDebug>

namespace TableFixtures {

namespace {

// Callers hash the description before the output path goes into it, so the name depends on content
// alone. QJsonObject sorts its keys, hence the order in which they were inserted does not matter.
QString digestKey(const QString& key, const QJsonObject& description, const QString& suffix)
{
    const QByteArray hash = QCryptographicHash::hash(QJsonDocument(description).toJson(QJsonDocument::Compact),
                                                     QCryptographicHash::Sha1);
    return key + QLatin1Char('-') + QString::fromLatin1(hash.toHex().left(10)) + suffix;
}

// The script writes to the "out" path inside the description, so just success or failure comes
// back from here. The description file disappears with the temporary folder on return.
bool runGenerator(const QJsonObject& description)
{
    QTemporaryDir dir;
    const QString descriptionPath = dir.filePath(QStringLiteral("description.json"));
    QFile file(descriptionPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(description).toJson());
    file.close();
    const QString script = TestEnv::sourceDir() + QStringLiteral("/tests/support/make_table_docs.py");
    const TestEnv::ProcessOutput out = TestEnv::runPython(script, {descriptionPath});
    if (!out.ok()) {
        qWarning() << "make_table_docs.py failed:" << out.standardError;
        return false;
    }
    return true;
}

bool makeDocx(const QJsonObject& docxEntry, const QString& path)
{
    // The path goes into a copy, which leaves the caller's entry as it was hashed.
    QJsonObject entry = docxEntry;
    entry.insert(QStringLiteral("out"), path);
    return runGenerator(QJsonObject{{"docx", QJsonArray{entry}}});
}

const char* const kFigureLabels[] = {"North", "South", "East", "West", "Central", "Coastal", "Inland"};

// A negative index gives the header. Rows repeat after seven, but the label then gets a number: i
// = 9 gives n = 2 and "East1" with the figures of "East". The three figure lists need seven
// entries each, as n indexes them all.
QStringList figureRow(int i)
{
    if (i < 0)
        return {"Region", "2014", "2015", "Change"};
    const int n = i % 7;
    const QString label = QString::fromLatin1(kFigureLabels[n]) + (i >= 7 ? QString::number(i / 7) : QString());
    // Widths vary from two digits to a grouped decimal.
    const QStringList first{"1,204", "98", "12,550.75", "640", "3,310", "7", "25,001"};
    const QStringList second{"1,388", "112", "11,902.10", "702", "3,295", "19", "24,870"};
    const QStringList change{"15.3%", "14.3%", "-5.2%", "9.7%", "-0.5%", "171.4%", "-0.5%"};
    return {label, first[n], second[n], change[n]};
}

} // namespace

// With top = 100 and three body rows, the title sits at 88, the header at 114 and its rule at 120.
// The rows follow at 136, 152 and 168, the bottom rule at 174 and the source line at 198.
QJsonObject figuresTablePage(FigureRules rules, int bodyRows, double top)
{
    const double left = 66, right = 456;
    const double rightEdges[] = {260, 360, 450};
    const double pitch = 16;
    QJsonArray lines;
    lines.append(QJsonObject{{"y", top - 12}, {"size", 11}, {"cells", QJsonArray{QJsonArray{72, "Table 3: Regional sales"}}}});
    auto lineOf = [&](const QStringList& row, double y) {
        QJsonArray cells{QJsonArray{72, row[0]}};
        // The label in column 0 starts at x 72, while the figures end at their right edges, hence
        // the shift by one in the index.
        for (int k = 1; k < 4; ++k)
            cells.append(QJsonArray{rightEdges[k - 1], row[k], "right"});
        return QJsonObject{{"y", y}, {"size", 10}, {"cells", cells}};
    };
    lines.append(lineOf(figureRow(-1), top + 14));
    const double headerRule = top + 20;
    for (int i = 0; i < bodyRows; ++i)
        lines.append(lineOf(figureRow(i), headerRule + 16 + pitch * i));
    const double bottom = headerRule + pitch * bodyRows + 6;
    lines.append(QJsonObject{{"y", bottom + 24}, {"size", 10},
                             {"cells", QJsonArray{QJsonArray{72, "Source: survey data, all figures rounded."}}}});
    QJsonArray ruleList{QJsonArray{left, top, right}, QJsonArray{left, headerRule, right}, QJsonArray{left, bottom, right}};
    // Starting at 1 and stopping before bodyRows leaves out the header and bottom rules, which are
    // in the list already. With the header rule at 120 the first line is at 140, between the
    // baselines 136 and 152.
    if (rules == FigureRules::EveryRow)
        for (int i = 1; i < bodyRows; ++i)
            ruleList.append(QJsonArray{left, headerRule + pitch * i + 4, right});
    QJsonArray columnRules;
    // The inner lines keep clear of the figures: 280 lies right of the edge at 260, and 375 right
    // of the one at 360.
    if (rules == FigureRules::ColumnsAndHeaderOnly)
        for (double x : {left, 150.0, 280.0, 375.0, right})
            columnRules.append(QJsonArray{x, top, bottom});
    return QJsonObject{{"lines", lines}, {"rules", ruleList}, {"columnRules", columnRules}};
}

QStringList figuresTableGrid(int bodyRows)
{
    QStringList grid;
    for (int r = 0; r <= bodyRows; ++r) {
        // Grid row 0 is the header, so body row i appears as grid row i + 1 and the first body
        // cell reads "1,0:1x1=North".
        const QStringList row = figureRow(r - 1);
        // The text is put in last, so a percent sign in it cannot be taken for a placeholder of a
        // later arg().
        for (int c = 0; c < 4; ++c)
            grid << QStringLiteral("%1,%2:1x1=%3").arg(r).arg(c).arg(row[c]);
    }
    return grid;
}

QStringList figuresTableWords(int bodyRows)
{
    // The order is that of the page from top to bottom: title, header, body, source line. No cell
    // text contains a space, so a cell counts as one word.
    QStringList words{"Table", "3:", "Regional", "sales"};
    for (int r = 0; r <= bodyRows; ++r)
        words << figureRow(r - 1);
    words << QStringLiteral("Source: survey data, all figures rounded.").split(QLatin1Char(' '));
    return words;
}

QString fitzTextPdf(const QString& key, const QJsonArray& pages, double width, double height)
{
    // Width and height are part of the hashed entry, so the same pages on another paper size get a
    // file of their own.
    const QJsonObject entry{{"pages", pages}, {"width", width}, {"height", height}};
    return TestEnv::cachedFixture(digestKey(key, entry, QStringLiteral(".pdf")), [&](const QString& path) {
        QJsonObject withOut = entry;
        withOut.insert(QStringLiteral("out"), path);
        return runGenerator(QJsonObject{{"pdf", QJsonArray{withOut}}});
    });
}

QString docx(const QString& key, const QJsonObject& docxEntry)
{
    return TestEnv::cachedFixture(digestKey(key, docxEntry, QStringLiteral(".docx")),
                                  [&](const QString& path) { return makeDocx(docxEntry, path); });
}

QString libreOfficePdf(const QString& key, const QJsonObject& docxEntry)
{
    return TestEnv::cachedFixture(digestKey(key, docxEntry, QStringLiteral(".pdf")), [&](const QString& path) {
        // The Word file and its PDF live in this folder until the PDF has been copied out, so the
        // folder must last to the end of the function.
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("table.docx"));
        if (!makeDocx(docxEntry, source))
            return false;
        const QString pdf = TestEnv::convertWithLibreOffice(source, QStringLiteral("pdf"), dir.path());
        if (pdf.isEmpty())
            return false;
        // QFile::copy refuses to overwrite, so a file left at the target has to go first.
        QFile::remove(path);
        return QFile::copy(pdf, path);
    });
}

// Cells are listed in the order the table stores them, so a comparison with an expected grid also
// checks that order.
QStringList cellLayout(const Varnethert::DetectedTable& table)
{
    QStringList out;
    for (const Varnethert::TableCell& c : table.cells)
        out << QStringLiteral("%1,%2:%3x%4=%5")
                   .arg(c.row)
                   .arg(c.col)
                   .arg(c.rowSpan)
                   .arg(c.colSpan)
                   .arg(QString::fromStdString(c.text));
    return out;
}

Varnethert::TableCell cell(int row, int col, int rowSpan, int colSpan, const std::string& text, int fontSize)
{
    Varnethert::TableCell out;
    out.row = row;
    out.col = col;
    out.rowSpan = rowSpan;
    out.colSpan = colSpan;
    out.text = text;
    out.fontSize = fontSize;
    return out;
}

namespace {

// Every character is inserted on its own and x moves on by its width, so the words look normal but
// have to be joined from single glyphs. The lines form three columns of 120 pt and four rows of 20
// pt; a text sits 14 pt below the top of its row, so "North" has its baseline at 144. The two
// closing lines start 16 pt below the last rule, close enough to resemble further rows.
const char kGlyphByGlyphPdf[] = R"PY(
import sys, fitz
doc = fitz.open()
page = doc.new_page(width=595, height=842)
def glyphs(x, y, text, size=10):
    for ch in text:
        page.insert_text((x, y), ch, fontname="helv", fontsize=size)
        x += fitz.get_text_length(ch, fontname="helv", fontsize=size)
glyphs(72, 80, "Annual figures by region", 14)
xs, ys = [72, 192, 312, 432], [110, 130, 150, 170, 190]
for y in ys:
    page.draw_line((xs[0], y), (xs[-1], y), width=0.5)
for x in xs:
    page.draw_line((x, ys[0]), (x, ys[-1]), width=0.5)
rows = [["Region", "Sales", "Share"], ["North", "7,581", "12.5%"], ["South", "12,040", "34.7%"],
        ["Total", "19,621", "47.2%"]]
for r, row in enumerate(rows):
    for c, text in enumerate(row):
        glyphs(xs[c] + 4, ys[r] + 14, text)
glyphs(76, 206, "Figures in thousands of units, audited.")
glyphs(76, 222, "Next report due in spring.")
doc.save(sys.argv[1])
)PY";

} // namespace

QString glyphByGlyphPdf()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("glyph-by-glyph-v1.pdf"), QString::fromUtf8(kGlyphByGlyphPdf));
}

namespace {

// With `right` set, x is the right edge of the text instead of its start.
QJsonArray textCell(double x, const QString& text, bool right = false)
{
    QJsonArray c{x, text};
    if (right)
        c.append(QStringLiteral("right"));
    return c;
}

QJsonObject textLine(double y, const QList<QJsonArray>& cells, double size = 10)
{
    QJsonArray all;
    for (const QJsonArray& c : cells)
        all.append(c);
    return QJsonObject{{"y", y}, {"size", size}, {"cells", all}};
}

// The year headings in statisticalTableLines repeat these four positions as literals, so change
// both together. A body row may have at most four figures, as figureLine indexes this array.
const double kFigureRights[] = {300, 370, 450, 520};

// A label at `indent` and four figures right-aligned on kFigureRights.
QJsonObject figureLine(double y, double indent, const QString& label, const QStringList& figures)
{
    QList<QJsonArray> cells{textCell(indent, label)};
    for (int k = 0; k < figures.size(); ++k)
        cells.append(textCell(kFigureRights[k], figures[k], true));
    return textLine(y, cells);
}

// The page shows `printed` and the expected grid holds `label`, so a reader must drop the dots to
// match.
struct Body {
    double indent;
    QString printed; // with its leader
    QString label;   // as the cell holds it
    QStringList figures;
};

// Indents of 72, 84 and 96 make three levels within the first column. The rows mix dense, spaced
// and absent leaders, and the last has a dash and a bracketed number among its figures.
const QList<Body> kBody{
    {72, "All regions ........................", "All regions", {"8,935,112", "9,120,004", "3,400,120", "3,512,998"}},
    {84, "North ....................", "North", {"1,204,550", "1,250,301", "501,220", "522,010"}},
    {96, "Upper valley . . . . . . . .", "Upper valley", {"402,118", "399,870", "160,004", "161,230"}},
    {96, "Hilly parishes", "Hilly parishes", {"95,310", "97,002", "38,440", "39,115"}},
    {84, "South ..........", "South", {"2,730,662", "2,801,990", "1,002,118", "1,040,500"}},
    {72, "Copying centres (gyps)", "Copying centres (gyps)", {"12,004", "11,873", "-", "(12.5)"}},
};

} // namespace

// With top = 200 the caption is at 176, the two heading lines at 200 and 214, and the six body
// rows run from 232 to 302. That leaves y at 316, so the notes land at 324 and 334.
QJsonArray statisticalTableLines(double top, bool withCaption, bool withNotes)
{
    QJsonArray lines;
    if (withCaption)
        lines.append(textLine(top - 24, {textCell(72, "Table 1. Resident population and households by region, 2010 and 2020")}, 11));
    lines.append(textLine(top, {textCell(265, "Persons (thousands)"), textCell(420, "Private households")}));
    lines.append(textLine(top + 14, {textCell(72, "Region"), textCell(300, "2010", true), textCell(370, "2020", true),
                                 textCell(450, "2010", true), textCell(520, "2020", true)}));
    double y = top + 32;
    for (const Body& b : kBody) {
        lines.append(figureLine(y, b.indent, b.printed, b.figures));
        y += 14;
    }
    if (withNotes) {
        lines.append(textLine(y + 8, {textCell(72, "Source: National Statistics Office, censuses of 2010 and 2020.")}, 8));
        lines.append(textLine(y + 18, {textCell(72, "Note: figures are rounded; a dash marks a value not collected.")}, 8));
    }
    return lines;
}

QStringList statisticalTableGrid()
{
    // Each group heading spans two columns, so the second starts at column 3. Caption and notes
    // are not cells, and the grid is the same with or without them.
    QStringList grid{"0,0:1x1=", "0,1:1x2=Persons (thousands)", "0,3:1x2=Private households", "1,0:1x1=Region", "1,1:1x1=2010",
                     "1,2:1x1=2020", "1,3:1x1=2010", "1,4:1x1=2020"};
    // Two heading rows come first, so the third body row is row 4 and begins "4,0:1x1=Upper
    // valley", "4,1:1x1=402,118".
    int row = 2;
    for (const Body& b : kBody) {
        grid << QStringLiteral("%1,0:1x1=%2").arg(row).arg(b.label);
        for (int k = 0; k < b.figures.size(); ++k)
            grid << QStringLiteral("%1,%2:1x1=%3").arg(row).arg(k + 1).arg(b.figures[k]);
        ++row;
    }
    return grid;
}

} // namespace TableFixtures
