/*
 * Runs the same XML through PlainXmlScanner and QXmlStreamReader and compares what the two report.
 * Each reader's output becomes a list of lines in one shared format, so equal lists mean the same
 * tags, attributes and texts in the same order. A data row pairs a document with whether the
 * scanner should get through it without turning unsure. Where it should not, only the flag counts
 * and the partial log is ignored.
 */
#include "ooxml/plain_xml_scanner.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// What a reader reports: tags with the attributes asked for below, and the
// whole text of every "v" element.
const char* const kAttributes[] = {"a", "b", "r:id", "xml:lang"};

// Asks for each listed attribute whether the tag has it or not, so a row tag with a=1 and b=2 logs
// as "row a=[1] b=[2] r:id=[] xml:lang=[]". With QXmlStreamReader a missing and an empty attribute
// look the same here.
QString attributesOf(const QString& name, const std::function<QString(const char*)>& value)
{
    QString line = name;
    for (const char* a : kAttributes)
        line += QStringLiteral(" %1=[%2]").arg(QLatin1String(a), value(a));
    return line;
}

QStringList scannerLog(const QByteArray& xml, bool* unsure)
{
    PlainXmlScanner scanner(xml);
    QStringList log;
    // Done ends the loop both at the end of the input and when the scanner gives up, so unsure()
    // is read after it to tell the two apart.
    for (auto event = scanner.next(); event != PlainXmlScanner::Event::Done; event = scanner.next()) {
        const QString name = QString::fromUtf8(scanner.name().data(), qsizetype(scanner.name().size()));
        if (event == PlainXmlScanner::Event::End) {
            log << "/" + name;
            continue;
        }
        log << attributesOf(name, [&](const char* a) { return scanner.attribute(a); });
        // Attributes are logged before the text is read, because reading the text moves on past
        // the element's end tag. Neither log therefore has a "/v" line.
        if (name == u"v")
            log << "text [" + scanner.elementText() + "]";
    }
    *unsure = scanner.unsure();
    return log;
}

QStringList qtLog(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QStringList log;
    // atEnd() also turns true after a parse error, so malformed input ends this loop too. The
    // error is not logged.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            log << "/" + reader.name().toString();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        log << attributesOf(reader.name().toString(),
                            [&](const char* a) { return attributes.value(QLatin1String(a)).toString(); });
        // Without IncludeChildElements a child element inside v would be an error. With it, the
        // row on child elements and CDATA gives "ab", the literal c tag, one line feed and "d".
        if (reader.name() == u"v")
            log << "text [" + reader.readElementText(QXmlStreamReader::IncludeChildElements) + "]";
    }
    return log;
}

} // namespace

class TestPlainXmlScanner : public QObject {
    Q_OBJECT

private slots:
    // Where the scanner reads a part to its end, it reports what
    // QXmlStreamReader reports; everything else it leaves to that reader.
    void agreesWithQtOrGivesUp_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("sure");
        const auto row = [](const char* name, const QByteArray& xml, bool sure) {
            QTest::newRow(name) << xml << sure;
        };
        row("plain elements", "<w><row a=\"1\" b='2'><v>x</v><c/></row></w>", true);
        row("declaration, BOM and line ends", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                               "<w>\r\n<v>a\r\nb\rc</v></w>\r\n", true);
        row("entities and references", "<w a=\"&lt;&amp;&quot;&#65;&#x4E2D;\"><v>&lt;1&gt; &apos;&#x1F600;&#13;</v></w>", true);
        // Raw line breaks and tabs in a value become spaces, giving "1 2 3 4", while a line feed
        // written as a reference stays a line feed.
        row("attribute whitespace", "<w a=\"1\r\n2\t3\n4\" b=\"&#10;\"/>", true);
        row("text of child elements and CDATA", "<w><v>a<i>b</i><![CDATA[<c>\r\n]]>d<!-- no --><?pi x?></v></w>", true);
        row("prefixes in scope", "<x:w xmlns:x=\"u\" xmlns:r=\"r\"><x:v r:id=\"7\" xml:lang=\"zh\">t</x:v></x:w>", true);
        row("Chinese text", "<w><v>华东 地区</v></w>", true);
        row("empty text element", "<w><v/><v></v></w>", true);
        row("comments around the root", "<!-- a --><w/><!-- b -->\n", true);
        row("prefix out of scope", "<w><a xmlns:p=\"u\"/><p:b/></w>", false);
        row("undeclared prefix", "<w><p:v/></w>", false);
        row("undeclared attribute prefix", "<w p:a=\"1\"/>", false);
        row("empty namespace prefix", "<w xmlns:p=\"\"/>", false);
        row("DOCTYPE with entities", "<!DOCTYPE w [<!ENTITY e \"x\">]><w><v>&e;</v></w>", false);
        row("undeclared entity", "<w><v>&nbsp;</v></w>", false);
        row("bare ampersand", "<w><v>a & b</v></w>", false);
        row("reference to a control", "<w><v>&#1;</v></w>", false);
        row("raw control byte", "<w><v>\x01</v></w>", false);
        row("raw U+FFFE", "<w><v>\xEF\xBF\xBE</v></w>", false);
        row("malformed UTF-8", "<w><v>\xC3</v></w>", false);
        row("Latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><w><v>\xE9</v></w>", false);
        row("version 1.1", "<?xml version=\"1.1\"?><w/>", false);
        row("declaration not at the start", "<w/><?xml version=\"1.0\"?>", false);
        row("mismatched end tag", "<w><v>a</x></w>", false);
        row("cut off inside a cell", "<w><row><c><v>b", false);
        row("text after the root", "<w/>x", false);
        row("second root", "<w/><w/>", false);
        row("attribute twice", "<w a=\"1\" a=\"2\"/>", false);
        row("less-than in a value", "<w a=\"<\"/>", false);
        row("no space between attributes", "<w a=\"1\"b=\"2\"/>", false);
        row("CDATA end in text", "<w><v>]]></v></w>", false);
        row("double hyphen in a comment", "<w><!-- a -- b --></w>", false);
        // Unsure does not mean malformed: this name is legal XML, as are the DOCTYPE and Latin-1
        // documents above.
        row("non-ASCII name", "<w><\xC3\xA9/></w>", false);
        row("empty document", "", false);
    }
    void agreesWithQtOrGivesUp()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, sure);
        bool unsure = false;
        const QStringList scanned = scannerLog(xml, &unsure);
        QCOMPARE(!unsure, sure);
        if (sure)
            QCOMPARE(scanned, qtLog(xml));
    }
};

QTEST_GUILESS_MAIN(TestPlainXmlScanner)
#include "test_plain_xml_scanner.moc"
