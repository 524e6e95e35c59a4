/*
 * Makes Word, Excel and PowerPoint files with Python scripts, some kept beside this code and some
 * written inline, and reads office files back through a probe script. Each maker runs inside a
 * cache callback and reports success as a bool, or hands its inline script to the cache. The
 * PowerPoint deck also passes through LibreOffice, and the chart deck is an edited copy of it. The
 * cache keys carry a version, which has to change together with the script that writes the file.
 */
#include "support/office_fixtures.h"

#include "support/testing_env.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace OfficeFixtures {

namespace {

// Bump when make_office_fixtures.py changes what it writes.
const QString kVersion = QStringLiteral("v2");

QString supportScript(const QString& name)
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/support/") + name;
}

// The second argument must be the output path, because its size is checked afterwards: a script
// that ends without error but writes nothing still counts as a failure.
bool makeFixture(const QStringList& args)
{
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_office_fixtures.py")), args);
    if (!out.ok())
        qWarning("make_office_fixtures.py %s failed: %s", qPrintable(args.join(' ')), out.standardError.constData());
    return out.ok() && QFileInfo(args.value(1)).size() > 0;
}

// An element that is not a string becomes an empty string, so positions in the list still match
// the array.
QStringList stringList(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& v : array)
        list << v.toString();
    return list;
}

} // namespace

// The section count is in the key, so each count is a file of its own: docx(3) is kept as
// office-v2-doc-3.docx.
QString docx(int sections)
{
    return TestEnv::cachedFixture(QStringLiteral("office-%1-doc-%2.docx").arg(kVersion).arg(sections),
                                  [&](const QString& path) {
        return makeFixture({QStringLiteral("docx"), path, QString::number(sections)});
    });
}

QString xlsx()
{
    return TestEnv::cachedFixture(QStringLiteral("office-%1-book.xlsx").arg(kVersion), [](const QString& path) {
        return makeFixture({QStringLiteral("xlsx"), path});
    });
}

QString inheritedDeck()
{
    return TestEnv::cachedFixture(QStringLiteral("office-inherited-deck-v3.pptx"), [](const QString& path) {
        const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_inherited_deck.py")), {path});
        if (!out.ok())
            qWarning("make_inherited_deck.py failed: %s", out.standardError.constData());
        return out.ok();
    });
}

// Versioned by its own key as well, apart from kVersion.
QString numberedListDocx()
{
    return TestEnv::cachedFixture(QStringLiteral("office-numbered-list-v2.docx"), [](const QString& path) {
        const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_numbered_list.py")), {path});
        if (!out.ok())
            qWarning("make_numbered_list.py failed: %s", out.standardError.constData());
        return out.ok();
    });
}

// The only cell text, SecretValue0 to SecretValue3 with the numbers 0 to 30, is on the hidden
// sheet Data. The visible sheets are Charts, which has a bar chart over those numbers but no cells
// of its own, and Blank, which is empty.
QString chartSheetXlsx()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("office-chart-only-v1.xlsx"), QStringLiteral(
        "import sys, openpyxl\n"
        "from openpyxl.chart import BarChart, Reference\n"
        "wb = openpyxl.Workbook()\n"
        "data = wb.active\n"
        "data.title = 'Data'\n"
        "for i in range(4):\n"
        "    data.append(['SecretValue%d' % i, i * 10])\n"
        "data.sheet_state = 'hidden'\n"
        "charts = wb.create_sheet('Charts')\n"
        "chart = BarChart()\n"
        "chart.add_data(Reference(data, min_col=2, min_row=1, max_row=4))\n"
        "charts.add_chart(chart, 'B2')\n"
        "wb.create_sheet('Blank')\n"
        "wb.save(sys.argv[1])\n"));
}

// python-docx cannot insert an EMF, so a PNG goes in first and the saved package is rewritten.
// Three changes have to agree: the media entry gets the new name and bytes, the document's
// relationships point to that name, and the content types list the emf extension. The header's own
// numbers must match too: an 88-byte header and a 20-byte end record make the 108 bytes and 2
// records it states. With no drawing record between them, the metafile paints nothing.
QString metafilePictureDocx()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("office-emf-picture-v1.docx"), QStringLiteral(
        "import sys, io, struct, zipfile, docx\n"
        "from docx.shared import Pt\n"
        "from PIL import Image\n"
        "png = io.BytesIO()\n"
        "Image.new('RGB', (8, 8), 'red').save(png, 'PNG')\n"
        "d = docx.Document()\n"
        "d.add_paragraph('A picture in a metafile follows.')\n"
        "d.add_picture(io.BytesIO(png.getvalue()), width=Pt(72))\n"
        "d.add_paragraph('Text after the picture.')\n"
        "buffer = io.BytesIO()\n"
        "d.save(buffer)\n"
        "# An EMF header record and the end-of-file record.\n"
        "header = struct.pack('<II4i4i4sIIIHHIII2i2i', 1, 88, 0, 0, 100, 100, 0, 0, 2540, 2540, b' EMF',\n"
        "                     0x10000, 108, 2, 1, 0, 0, 0, 0, 1024, 768, 320, 240)\n"
        "emf = header + struct.pack('<5I', 14, 20, 0, 16, 20)\n"
        "with zipfile.ZipFile(buffer) as src, zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as out:\n"
        "    for item in src.infolist():\n"
        "        data = src.read(item.filename)\n"
        "        name = item.filename\n"
        "        if name.startswith('word/media/'):\n"
        "            name, data = name.rsplit('.', 1)[0] + '.emf', emf\n"
        "        elif name == 'word/_rels/document.xml.rels':\n"
        "            data = data.replace(b'.png', b'.emf')\n"
        "        elif name == '[Content_Types].xml':\n"
        "            data = data.replace(b'</Types>', b'<Default Extension=\"emf\" ContentType=\"image/x-emf\"/></Types>')\n"
        "        out.writestr(name, data)\n"));
}

QString chartDeck()
{
    // Made before the cache callback starts, since the callback needs the finished deck as its
    // input.
    const QString deck = pptx();
    if (deck.isEmpty())
        return {};
    // Puts a one-inch graphic frame (914400 units a side) at the end of the first slide's shape
    // tree and copies the other entries unchanged. The frame declares only the c prefix itself; p,
    // a and r have to be declared by the slide's root element.
    return TestEnv::cachedFixture(QStringLiteral("office-%1-chart-deck.pptx").arg(kVersion), [&](const QString& path) {
        const auto out = TestEnv::runPythonCode(QStringLiteral(
            "import sys, zipfile\n"
            "frame = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"90\" name=\"Chart\"/><p:cNvGraphicFramePr/>'\n"
            "         '<p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"914400\" cy=\"914400\"/>'\n"
            "         '</p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">'\n"
            "         '<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"rIdChart\"/>'\n"
            "         '</a:graphicData></a:graphic></p:graphicFrame>')\n"
            "with zipfile.ZipFile(sys.argv[1]) as src, zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as out:\n"
            "    for item in src.infolist():\n"
            "        data = src.read(item.filename)\n"
            "        if item.filename == 'ppt/slides/slide1.xml':\n"
            "            data = data.replace(b'</p:spTree>', frame.encode() + b'</p:spTree>', 1)\n"
            "        out.writestr(item, data)\n"), {deck, path});
        if (!out.ok())
            qWarning("chart deck: %s", out.standardError.constData());
        return out.ok();
    });
}

QString pptx()
{
    return TestEnv::cachedFixture(QStringLiteral("office-%1-deck.pptx").arg(kVersion), [](const QString& path) {
        // Holds both the flat source and the converted file, and is deleted when the callback
        // returns, so the result must be copied out before that.
        QTemporaryDir work;
        const QString fodp = work.filePath(QStringLiteral("deck.fodp"));
        if (!makeFixture({QStringLiteral("fodp"), fodp}))
            return false;
        // The script writes a flat OpenDocument presentation, and LibreOffice turns it into the
        // pptx, so the deck has the structure LibreOffice exports.
        const QString converted = TestEnv::convertWithLibreOffice(fodp, QStringLiteral("pptx"), work.path());
        return !converted.isEmpty() && QFile::copy(converted, path);
    });
}

Probe probe(const QString& path)
{
    Probe result;
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("probe_office.py")), {QStringLiteral("words"), path});
    if (!out.ok()) {
        // On failure opened keeps its default, and the script's error output tells why.
        result.error = QString::fromUtf8(out.standardError);
        return result;
    }
    const QJsonObject json = QJsonDocument::fromJson(out.standardOutput).object();
    result.opened = true;
    result.wellFormed = json.value(QLatin1String("wellformed")).toBool();
    result.words = stringList(json.value(QLatin1String("words")).toArray());
    // The JSON nests three deep: tables, then rows, then cell texts. A missing key reads as an
    // empty array and so gives no tables.
    const auto tablesOf = [&json](const char* key) {
        QList<Table> tables;
        for (const QJsonValue& table : json.value(QLatin1String(key)).toArray()) {
            Table rows;
            for (const QJsonValue& row : table.toArray())
                rows << stringList(row.toArray());
            tables << rows;
        }
        return tables;
    };
    result.tables = tablesOf("tables");
    result.cellTables = tablesOf("cellTables");
    return result;
}

double wordsKept(const QString& source, const QString& output, bool tablesLast)
{
    QStringList args{QStringLiteral("keep"), source, output};
    if (tablesLast)
        args << QStringLiteral("tables-last");
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("probe_office.py")), args);
    if (!out.ok()) {
        qWarning("probe_office.py keep failed: %s", out.standardError.constData());
        // -1 marks a probe that failed, which a test can tell apart from a real result of 0.
        return -1;
    }
    // The script prints one number; trimming removes the newline after it. Output that is not a
    // number would read as 0.
    return out.standardOutput.trimmed().toDouble();
}

} // namespace OfficeFixtures
