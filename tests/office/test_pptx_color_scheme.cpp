// DrawingML colours as a slide shows them: theme colours through the
// master's colour map, system and preset colours, and the modifiers that
// lighten, darken or fade them.

#include "office/pptx_color_scheme.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Only five slots are filled, so a lookup of accent2 finds nothing here. The lastClr values 101010
// and FAFAFA are not pure black and white, so a colour read from this theme can be told from the
// black and white a scheme gives without one.
const QByteArray kTheme =
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
    "<a:clrScheme name=\"T\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"101010\"/></a:dk1>"
    "<a:lt1><a:sysClr val=\"window\" lastClr=\"FAFAFA\"/></a:lt1><a:dk2><a:srgbClr val=\"1F497D\"/></a:dk2>"
    "<a:lt2><a:srgbClr val=\"EEECE1\"/></a:lt2><a:accent1><a:srgbClr val=\"4F81BD\"/></a:accent1>"
    "</a:clrScheme></a:themeElements></a:theme>";

// The colour of the first colour element of `xml` with its modifiers.
QColor colorOf(const PptxColorScheme& scheme, const QByteArray& xml)
{
    // The wrapper declares the prefix a, since QXmlStreamReader stops with an error on an
    // undeclared one. Elements are matched by local name, so the namespace need not be
    // DrawingML's.
    QXmlStreamReader reader("<r xmlns:a=\"a\">" + xml + "</r>");
    QColor color;
    bool inColor = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // A self-closing colour reports a start and an end as well, so modifiers count only while
        // their colour element is open.
        if (token == QXmlStreamReader::EndElement && PptxColorScheme::isColorElement(reader.name()))
            inColor = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (PptxColorScheme::isColorElement(reader.name())) {
            // The base colour has to be set first because applyModifier changes it in place, one
            // modifier after another in document order.
            color = scheme.baseColor(reader.name(), reader.attributes());
            inColor = true;
        } else if (inColor) {
            PptxColorScheme::applyModifier(reader.name(), reader.attributes(), color);
        }
    }
    return color;
}

} // namespace

class TestPptxColorScheme : public QObject {
    Q_OBJECT

private slots:
    void colorsAsTheSlideShowsThem_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("plain hex") << QByteArray("<a:srgbClr val=\"FF8000\"/>") << QColor(0xFF, 0x80, 0x00);
        // An invalid QColor as the expected value asks for no colour at all, not for black.
        QTest::newRow("not six hex digits") << QByteArray("<a:srgbClr val=\"red\"/>") << QColor();
        QTest::newRow("text 1 is light on this master") << QByteArray("<a:schemeClr val=\"tx1\"/>")
                                                        << QColor(0xFA, 0xFA, 0xFA);
        QTest::newRow("background 1 is dark") << QByteArray("<a:schemeClr val=\"bg1\"/>") << QColor(0x10, 0x10, 0x10);
        QTest::newRow("a theme slot by name") << QByteArray("<a:schemeClr val=\"accent1\"/>")
                                              << QColor(0x4F, 0x81, 0xBD);
        QTest::newRow("a slot the theme lacks takes Office's") << QByteArray("<a:schemeClr val=\"accent2\"/>")
                                                               << QColor(0xED, 0x7D, 0x31);
        QTest::newRow("system colour's last value") << QByteArray("<a:sysClr val=\"windowText\" lastClr=\"333333\"/>")
                                                    << QColor(0x33, 0x33, 0x33);
        QTest::newRow("preset colour") << QByteArray("<a:prstClr val=\"black\"/>") << QColor(Qt::black);
        QTest::newRow("darkened to half") << QByteArray("<a:srgbClr val=\"FFFFFF\"><a:lumMod val=\"50000\"/></a:srgbClr>")
                                          << QColor(0x80, 0x80, 0x80);
        // Black has luminance 0, so 0 x 0.75 + 0.25 = 0.25, and 0.25 x 255 is about 64, or 0x40.
        QTest::newRow("lightened") << QByteArray("<a:srgbClr val=\"000000\"><a:lumMod val=\"75000\"/>"
                                                 "<a:lumOff val=\"25000\"/></a:srgbClr>")
                                   << QColor(0x40, 0x40, 0x40);
        QTest::newRow("shade") << QByteArray("<a:srgbClr val=\"C8C8C8\"><a:shade val=\"50%\"/></a:srgbClr>")
                               << QColor(100, 100, 100);
        // A tint of 40% keeps 40% of the colour and fills up with white: 0 x 0.4 + 255 x 0.6 =
        // 153.
        QTest::newRow("tint") << QByteArray("<a:srgbClr val=\"000000\"><a:tint val=\"40000\"/></a:srgbClr>")
                              << QColor(153, 153, 153);
    }
    void colorsAsTheSlideShowsThem()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QColor, expected);
        PptxColorScheme scheme;
        scheme.readTheme(kTheme);
        QXmlStreamReader map("<p:clrMap xmlns:p=\"p\" bg1=\"dk1\" tx1=\"lt1\" bg2=\"dk2\" tx2=\"lt2\" accent1=\"accent1\"/>");
        // attributes() belongs to the current token, so the loop passes the document start and
        // halts on clrMap. The literal must keep a start element, or the loop would not end.
        while (map.readNext() != QXmlStreamReader::StartElement) {
        }
        scheme.readColorMap(map.attributes());
        const QColor color = colorOf(scheme, xml);
        // Validity is compared first because an invalid QColor reports 0 for red, green and blue
        // and would pass for black.
        QCOMPARE(color.isValid(), expected.isValid());
        if (expected.isValid()) {
            // Half of 255 is 127.5, which may land on 127 or 128, hence the allowed difference of
            // one.
            QVERIFY2(qAbs(color.red() - expected.red()) <= 1 && qAbs(color.green() - expected.green()) <= 1
                         && qAbs(color.blue() - expected.blue()) <= 1,
                     qPrintable(color.name()));
        }
    }

    // A deck without a theme part shows Office's own colours, dark text on
    // a light background.
    void withoutAThemeOfficeColoursHold()
    {
        // Neither readTheme nor readColorMap is called, so tx1 and bg1 must resolve from the
        // scheme's own defaults.
        const PptxColorScheme scheme;
        QCOMPARE(colorOf(scheme, "<a:schemeClr val=\"tx1\"/>"), QColor(Qt::black));
        QCOMPARE(colorOf(scheme, "<a:schemeClr val=\"bg1\"/>"), QColor(Qt::white));
    }
};

QTEST_GUILESS_MAIN(TestPptxColorScheme)
#include "test_pptx_color_scheme.moc"
