// Text pages: content order, generated spaces and line breaks, boxes, styles,
// rectangles per text object, bounded text and hit testing.

#include "platform/fpdf/fpdf.h"
#include "support/pdf_fixtures.h"

#include <QJsonArray>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Owns one opened page together with the bytes it was parsed from. The document is loaded straight
// from bytes, and members are destroyed after the destructor body has run, so the buffer outlives
// the handles. They are closed in the reverse of the order they were opened: text page, page,
// document. It is handed around by unique_ptr because a copy would close the same handles twice.
struct OpenPage {
    QByteArray bytes;
    FPDF_DOCUMENT document = nullptr;
    FPDF_PAGE page = nullptr;
    FPDF_TEXTPAGE text = nullptr;
    ~OpenPage()
    {
        if (text)
            FPDFText_ClosePage(text);
        if (page)
            FPDF_ClosePage(page);
        if (document)
            FPDF_CloseDocument(document);
    }
};

// Opens page 0 of the described PDF. Each step runs only if the one before it succeeded, and the
// result is never null, so a test needs to check only p->text to know that all three handles
// exist.
std::unique_ptr<OpenPage> open(const QJsonObject& description)
{
    auto p = std::make_unique<OpenPage>();
    p->bytes = PdfFixtures::bytes(description);
    p->document = FPDF_LoadMemDocument(p->bytes.constData(), int(p->bytes.size()), nullptr);
    if (p->document)
        p->page = FPDF_LoadPage(p->document, 0);
    if (p->page)
        p->text = FPDFText_LoadPage(p->page);
    return p;
}

// Reads one UTF-16 unit per character index, so generated spaces and line breaks appear as well.
// "One\r\nTwo" therefore takes 8 indexes, not 6.
QString allText(FPDF_TEXTPAGE text)
{
    QString out;
    const int n = FPDFText_CountChars(text);
    for (int i = 0; i < n; ++i)
        out.append(QChar(char16_t(FPDFText_GetUnicode(text, i))));
    return out;
}

// Calls the same function twice: with no buffer to learn the count, then with n + 1 units of room
// to fetch the text. The second count is used as the exact string length, so the comparisons in
// oneRectanglePerTextObject hold only if it leaves out a terminator.
QString boundedText(FPDF_TEXTPAGE text, double l, double t, double r, double b)
{
    const int n = FPDFText_GetBoundedText(text, l, t, r, b, nullptr, 0);
    std::vector<FPDF_WCHAR> buffer(size_t(n) + 1, 0);
    const int got = FPDFText_GetBoundedText(text, l, t, r, b, buffer.data(), n + 1);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()), got);
}

} // namespace

class TestFpdfText : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the first test and cleanupTestCase after the last. Each OpenPage is
    // local to a test function, so its handles are closed before the library is destroyed.
    void initTestCase() { FPDF_InitLibrary(); }
    void cleanupTestCase() { FPDF_DestroyLibrary(); }

    void joinsCharactersInContentOrder_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("expected");
        // The second Tj starts where the first one ended, so the space here is a real one from the
        // string.
        QTest::newRow("two show operators on one line")
            << "BT /F1 12 Tf 72 700 Td (Hello) Tj ( World) Tj ET" << "Hello World";
        // Td counts from the start of the line, not from the end of the last string. World starts
        // at 72 + 40 = 112, while Hello in 12 point Helvetica ends near 99.3, and the gap of about
        // 12.7 yields the space.
        QTest::newRow("gap becomes a generated space")
            << "BT /F1 12 Tf 72 700 Td (Hello) Tj 40 0 Td (World) Tj ET" << "Hello World";
        // TJ numbers are thousandths of the font size and are subtracted, so 80 pulls the next
        // glyph left by 0.96 units at size 12.
        QTest::newRow("kerning keeps a word whole")
            << "BT /F1 12 Tf 72 700 Td [(W) 80 (o) 40 (rd)] TJ ET" << "Word";
        // A negative offset pushes right: 333 / 1000 * 12 is about 4 units, roughly the width of a
        // space.
        QTest::newRow("word gap set by a TJ offset")
            << "BT /F1 12 Tf 72 700 Td [(Hello) -333 (World)] TJ ET" << "Hello World";
        QTest::newRow("a new line gets CR LF")
            << "BT /F1 12 Tf 72 700 Td (One) Tj 0 -14 Td (Two) Tj ET" << "One\r\nTwo";
        // The lower line comes first in the stream and stays first, so nothing is sorted by
        // height.
        QTest::newRow("content order, not page order")
            << "BT /F1 12 Tf 72 600 Td (Low) Tj ET BT /F1 12 Tf 72 700 Td (High) Tj ET" << "Low\r\nHigh";
        // Ts raises the baseline by 4 units and the size drops to 7, yet neither change may start
        // a new line.
        QTest::newRow("superscript stays on its line")
            << "BT /F1 12 Tf 72 700 Td (x) Tj /F1 7 Tf 4 Ts (2) Tj ET" << "x2";
        // BT resets the text position, so the x in the unknown font lands at the page origin, on a
        // line of its own. "1 2 Tj" has no string to show, and the unfinished array at the end
        // must not lose the text before it.
        QTest::newRow("a missing font falls back, broken operators are passed over")
            << "BT /F1 12 Tf 72 700 Td (Good) Tj ET BT /Nope 12 Tf (x) Tj ET 1 2 Tj BT /F1 12 Tf 72 600 Td (End) Tj ET [ (("
            << "Good\r\nx\r\nEnd";
        // Tw adds 20 units to the width of the space itself. The wide gap that results must not
        // bring a second, generated space.
        QTest::newRow("word spacing widens a real space only")
            << "BT /F1 12 Tf 20 Tw 72 700 Td (a b) Tj ET" << "a b";
        // Letter spacing of 0.18 em, as office suites write it.
        QTest::newRow("tracking by TJ offsets keeps words whole")
            << "BT /F1 12 Tf 72 700 Td [(S) -180 (p) -180 (a) -180 (c) -180 (e) -180 (d) -180 ( ) -180 (H) -180 (e)"
               " -180 (a) -180 (d) -180 (i) -180 (n) -180 (g)] TJ ET"
            << "Spaced Heading";
        // Letters stand 180 / 1000 * 12 = 2.16 units apart and the words 5.76, so the word gap
        // shows only when compared with the spacing around it.
        QTest::newRow("tracked words apart by offsets alone")
            << "BT /F1 12 Tf 72 700 Td [(S) -180 (p) -180 (a) -180 (c) -180 (e) -180 (d) -480 (H) -180 (e) -180 (a)"
               " -180 (d)] TJ ET"
            << "Spaced Head";
        // Tc adds 2.2 units after each character, about 0.18 of the font size, the same tracking
        // as in the TJ rows above.
        QTest::newRow("character spacing keeps words whole")
            << "BT /F1 12 Tf 2.2 Tc 72 700 Td (Spaced Heading) Tj ET" << "Spaced Heading";
        // Character spacing and offset add up: about 2.2 + 4 = 6.2 units between the words against
        // 2.2 between letters.
        QTest::newRow("character spacing, words apart by offsets")
            << "BT /F1 12 Tf 2.2 Tc 72 700 Td [(Spaced) -333 (Heading)] TJ ET" << "Spaced Heading";
        // The tracking ends with the first word, and the offset that opens the second array must
        // still count as a word gap.
        QTest::newRow("a plain word after a tracked one")
            << "BT /F1 12 Tf 72 700 Td [(w) -180 (i) -180 (d) -180 (e) -180 (r)] TJ [-333 (than)] TJ ET"
            << "wider than";
        // All the gaps are equal, as in tracked text, but at 36 units each they are far too wide
        // for letter spacing.
        QTest::newRow("figures set apart by wide offsets")
            << "BT /F1 12 Tf 72 700 Td [(1) -3000 (2) -3000 (3) -3000 (4) -3000 (5)] TJ ET" << "1 2 3 4 5";
        // One-letter words make most gaps word gaps, so a gap of 3.36 units must not be taken for
        // tracking just because it is the common one here.
        QTest::newRow("short words apart by offsets")
            << "BT /F1 12 Tf 72 700 Td [(I) -280 (am) -280 (at) -280 (a) -280 (loss)] TJ ET" << "I am at a loss";
    }
    void joinsCharactersInContentOrder()
    {
        QFETCH(QString, content);
        QFETCH(QString, expected);
        auto p = open(PdfFixtures::singlePage(content));
        QVERIFY(p->text);
        QCOMPARE(allText(p->text), expected);
    }

    void generatedCharactersAreMarkedByBoxes()
    {
        auto p = open(PdfFixtures::singlePage("BT /F1 12 Tf 72 700 Td (Hello) Tj 40 0 Td (World) Tj ET"));
        QVERIFY(p->text);
        // Hello takes indexes 0 to 4, so the generated space is 5 and the W is 6.
        QCOMPARE(FPDFText_GetUnicode(p->text, 5), 32u);
        // The box comes back as left, right, bottom, top, whereas FPDFText_GetRect gives left,
        // top, right, bottom. All are doubles, so a mix-up compiles silently.
        double l, r, b, t;
        QVERIFY(FPDFText_GetCharBox(p->text, 5, &l, &r, &b, &t));
        // The trailing underscore is needed because or is an operator token in C++.
        double ol, or_, ob, ot;
        QVERIFY(FPDFText_GetCharBox(p->text, 4, &ol, &or_, &ob, &ot));
        QVERIFY(l >= ol);
        double nl, nr, nb, nt;
        QVERIFY(FPDFText_GetCharBox(p->text, 6, &nl, &nr, &nb, &nt));
        // The generated box must end before the next glyph, with 0.01 allowed for rounding.
        QVERIFY(r <= nl + 0.01);
    }

    void charBoxIsTheGlyphOutline()
    {
        // Helvetica "x" sits on the baseline and reaches the x-height, far
        // below the font's ascent; "p" descends below the baseline.
        auto p = open(PdfFixtures::singlePage("BT /F1 100 Tf 100 300 Td (xp) Tj ET"));
        QVERIFY(p->text);
        double l, r, b, t;
        QVERIFY(FPDFText_GetCharBox(p->text, 0, &l, &r, &b, &t));
        QVERIFY2(std::fabs(b - 300) < 2, qPrintable(QString::number(b)));
        // At size 100 the x-height is 523 / 1000 * 100 = 52.3, which puts the top near 352.3. A
        // box built from the font's ascent would be well above 356.
        QVERIFY2(t > 350 && t < 356, qPrintable(QString::number(t))); // x-height 523/1000
        QVERIFY(l >= 100 && r < 100 + 50 + 1);                         // advance 500/1000
        QVERIFY(FPDFText_GetCharBox(p->text, 1, &l, &r, &b, &t));
        // The p must reach more than 15 units below the baseline at 300.
        QVERIFY2(b < 285, qPrintable(QString::number(b)));
    }

    // Checks that a Type 3 glyph's box follows from its drawing procedure, the font matrix, the
    // size and the advance, all worked out by hand below.
    void type3GlyphBoxComesFromItsProcedure()
    {
        QJsonObject description = PdfFixtures::singlePage("BT /T3 20 Tf 100 500 Td (aa) Tj ET");
        // toArray and toObject return copies, so the changed page has to be put back into the
        // array and the array into the description. Without that the edit is lost.
        QJsonArray pages = description["pages"].toArray();
        QJsonObject page = pages[0].toObject();
        page["resources"] = "<< /Font << /T3 << /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] "
                            "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << /a @ga >> "
                            "/Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 /LastChar 97 "
                            "/Widths [1000] >> >> >>";
        pages[0] = page;
        description["pages"] = pages;
        // The @ga reference in the resources names this object. Its procedure declares an advance
        // of 1000 and fills a rectangle from x 100 to 900 and y 0 to 500.
        description["objects"] = QJsonObject{{"ga", QJsonObject{{"dict", "<<>>"}, {"stream", "1000 0 100 0 900 500 d1 100 0 800 500 re f"}}}};
        auto p = open(description);
        QVERIFY(p->text);
        QCOMPARE(allText(p->text), QString("aa"));
        double l, r, b, t;
        QVERIFY(FPDFText_GetCharBox(p->text, 1, &l, &r, &b, &t));
        // Matrix and size scale by 0.001 * 20 = 0.02. The second glyph starts at 100 + 1000 * 0.02
        // = 120, so its box runs from 120 + 2 to 120 + 18 across and from 500 to 510 upwards.
        QCOMPARE(QList<double>({l, r, b, t}), QList<double>({122, 138, 500, 510}));
    }

    void unmappedCodesOfSimpleFontsReadAsThemselves()
    {
        QJsonObject description = PdfFixtures::singlePage("BT /F1 12 Tf 72 700 Td (ABC) Tj ET");
        QJsonArray pages = description["pages"].toArray();
        QJsonObject page = pages[0].toObject();
        // Differences starts at code 65, so A becomes glyph17, which names no character, and B
        // becomes uni0042, which is U+0042. C keeps its base encoding.
        page["resources"] = "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                            "/Encoding << /Type /Encoding /Differences [65 /glyph17 /uni0042] >> >> >> >>";
        pages[0] = page;
        description["pages"] = pages;
        auto p = open(description);
        QVERIFY(p->text);
        QCOMPARE(allText(p->text), QString("ABC"));

        // A TAB byte has no glyph name in the standard encoding; it still
        // reads as the TAB it is, never as "no character".
        auto tab = open(PdfFixtures::singlePage("BT /F1 12 Tf 72 700 Td (a\tb) Tj ET"));
        QVERIFY(tab->text);
        QCOMPARE(allText(tab->text), QString("a\tb"));
    }

    void textInsideFormsLandsOnThePage()
    {
        QJsonObject description = PdfFixtures::singlePage("BT /F1 12 Tf 72 700 Td (Page) Tj ET q 2 0 0 2 0 0 cm /Fm Do Q");
        QJsonArray pages = description["pages"].toArray();
        QJsonObject page = pages[0].toObject();
        // The page and the form both call their font F1 but map it to different base fonts, so the
        // name reported later shows whose resources were used.
        page["resources"] = "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> "
                            "/XObject << /Fm @fm >> >>";
        pages[0] = page;
        description["pages"] = pages;
        description["objects"] = QJsonObject{{"fm", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] "
                                                                  "/Matrix [1 0 0 1 50 100] /Resources << /Font << /F1 "
                                                                  "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >> >> >> >>"},
                                                         {"stream", "BT /F1 10 Tf 0 0 Td (Form) Tj ET"}}}};
        auto p = open(description);
        QVERIFY(p->text);
        QCOMPARE(allText(p->text), QString("Page\r\nForm"));
        FS_MATRIX m;
        // Page takes indexes 0 to 3 and the generated CR LF 4 and 5, so 6 is the F of Form.
        QVERIFY(FPDFText_GetMatrix(p->text, 6, &m));
        // The form's own matrix moves its origin to (50, 100), and the page's cm then doubles that
        // to (100, 200). The scale of 2 appears in a and d.
        QCOMPARE(QList<float>({m.a, m.d, m.e, m.f}), QList<float>({2, 2, 100, 200}));
        // The size is the plain Tf operand. The scaling stays in the matrix, and a caller who
        // wants the size on the page has to multiply the two.
        QCOMPARE(FPDFText_GetFontSize(p->text, 6), 10.0);
        char name[64] = {};
        FPDFText_GetFontInfo(p->text, 6, name, sizeof name, nullptr);
        QCOMPARE(QByteArray(name), QByteArray("Courier"));
        // A count of -1 means up to the end of the page.
        QCOMPARE(FPDFText_CountRects(p->text, 0, -1), 2);
    }

    void fontSizeMatrixAndColour()
    {
        auto p = open(PdfFixtures::singlePage("q 2 0 0 2 0 0 cm BT 0.2 0.4 0.6 rg /F1 10 Tf 1 0 0 1 36 300 Tm (A) Tj ET Q"));
        QVERIFY(p->text);
        QCOMPARE(FPDFText_GetFontSize(p->text, 0), 10.0);
        FS_MATRIX m;
        QVERIFY(FPDFText_GetMatrix(p->text, 0, &m));
        // The length of the (a, b) vector is the horizontal scale, which would hold for rotated
        // text too. Here it is hypot(2, 0) = 2.
        QCOMPARE(std::hypot(m.a, m.b), 2.0f);
        // The Tm position (36, 300) doubled by cm gives (72, 600).
        QCOMPARE(m.e, 72.0f);
        QCOMPARE(m.f, 600.0f);
        unsigned int r, g, b, a;
        QVERIFY(FPDFText_GetFillColor(p->text, 0, &r, &g, &b, &a));
        // Colour parts are scaled to 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153. Alpha is
        // full because the page sets no transparency.
        QCOMPARE(r, 51u);
        QCOMPARE(g, 102u);
        QCOMPARE(b, 153u);
        QCOMPARE(a, 255u);
    }

    void fontNamesAndFlags_data()
    {
        QTest::addColumn<QString>("resources");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<int>("expectedFlags");
        // Bit values of the PDF font descriptor's Flags. The rows also use 32 for nonsymbolic, 2
        // for serif and 1 for fixed pitch.
        const int bold = 1 << 18, italic = 1 << 6;
        QTest::newRow("standard 14 regular")
            << "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>" << "Helvetica" << 32;
        // This font has no descriptor, so the flags must come from the standard font's name.
        QTest::newRow("standard 14 bold")
            << "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Times-Bold >> >> >>" << "Times-Bold"
            << (32 | 2 | bold);
        QTest::newRow("standard 14 oblique")
            << "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Courier-Oblique >> >> >>"
            << "Courier-Oblique" << (32 | 1 | italic);
        // 262240 is bold + italic + 32, taken from the descriptor. The subset prefix stays part of
        // the reported name.
        QTest::newRow("descriptor flags win, long name kept whole")
            << "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /ABCDEF+AVeryLongFontFamilyNameThatGoesOnAndOn-BoldItalic "
               "/FirstChar 32 /LastChar 126 /Widths [] /FontDescriptor << /Type /FontDescriptor "
               "/FontName /ABCDEF+AVeryLongFontFamilyNameThatGoesOnAndOn-BoldItalic /Flags 262240 "
               "/FontBBox [0 -200 1000 900] /ItalicAngle -12 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 >> >> >> >>"
            << "ABCDEF+AVeryLongFontFamilyNameThatGoesOnAndOn-BoldItalic" << 262240;
    }
    void fontNamesAndFlags()
    {
        QFETCH(QString, resources);
        QFETCH(QString, expectedName);
        QFETCH(int, expectedFlags);
        QJsonObject description = PdfFixtures::singlePage("BT /F1 12 Tf 72 700 Td (Ab) Tj ET");
        QJsonArray pages = description["pages"].toArray();
        QJsonObject page = pages[0].toObject();
        page["resources"] = resources;
        pages[0] = page;
        description["pages"] = pages;
        auto p = open(description);
        QVERIFY(p->text);
        char name[256] = {};
        // Starts at a value no row expects, so a call that leaves it alone fails the comparison.
        int flags = -1;
        const unsigned long length = FPDFText_GetFontInfo(p->text, 0, name, sizeof name, &flags);
        QCOMPARE(QString::fromLatin1(name), expectedName);
        // The length counts the closing zero: Helvetica has 9 letters and reports 10.
        QCOMPARE(length, (unsigned long)(expectedName.size() + 1));
        QCOMPARE(flags, expectedFlags);
        // A buffer too small receives nothing but the length is still told.
        char tiny[4] = {'x', 0, 0, 0};
        QCOMPARE(FPDFText_GetFontInfo(p->text, 0, tiny, sizeof tiny, nullptr), length);
        QCOMPARE(tiny[0], 'x');
    }

    void oneRectanglePerTextObject()
    {
        auto p = open(PdfFixtures::singlePage(
            "BT /F1 12 Tf 72 700 Td (Hello) Tj ( World) Tj 0 -20 Td (Next line) Tj ET"));
        QVERIFY(p->text);
        const int n = FPDFText_CountChars(p->text);
        // Three Tj operators give three rectangles, and the generated CR LF gets none. In PDFium,
        // GetRect indexes the rectangles collected by the latest CountRects call, so this call has
        // to come first.
        QCOMPARE(FPDFText_CountRects(p->text, 0, n), 3);
        QStringList texts;
        for (int i = 0; i < 3; ++i) {
            double l, t, r, b;
            QVERIFY(FPDFText_GetRect(p->text, i, &l, &t, &r, &b));
            QVERIFY(t > b && r > l);
            // Reading back through each rectangle must give that object's text and nothing from
            // its neighbours on the same line.
            texts << boundedText(p->text, l, t, r, b);
        }
        QCOMPARE(texts, (QStringList{"Hello", " World", "Next line"}));
        double l, t, r, b;
        QVERIFY(FPDFText_GetRect(p->text, 0, &l, &t, &r, &b));
        // The rectangle starts exactly at the Td position.
        QCOMPARE(l, 72.0);
        // Its top-left corner finds the rectangle's first character.
        QCOMPARE(FPDFText_GetCharIndexAtPos(p->text, l, t, 5, 5), 0);
        // Index 3 is one past the last rectangle and must be refused.
        QVERIFY(!FPDFText_GetRect(p->text, 3, &l, &t, &r, &b));
    }

    void charIndexAtPosition()
    {
        // Tightly set lines: the corner of the lower rectangle finds its own
        // first character, not the line above.
        auto lines = open(PdfFixtures::singlePage("BT /F1 40 Tf 100 500 Td (Top) Tj 0 -40 Td (Bottom) Tj ET"));
        QVERIFY(lines->text);
        QCOMPARE(FPDFText_CountRects(lines->text, 0, -1), 2);
        double rl, rt, rr, rb;
        QVERIFY(FPDFText_GetRect(lines->text, 1, &rl, &rt, &rr, &rb));
        QCOMPARE(FPDFText_GetUnicode(lines->text, FPDFText_GetCharIndexAtPos(lines->text, rl, rt, 5, 5)), 'B');

        auto p = open(PdfFixtures::singlePage("BT /F1 20 Tf 100 500 Td (AB) Tj ET"));
        QVERIFY(p->text);
        double l, r, b, t;
        QVERIFY(FPDFText_GetCharBox(p->text, 1, &l, &r, &b, &t));
        // With zero tolerance the point has to lie inside the box itself.
        QCOMPARE(FPDFText_GetCharIndexAtPos(p->text, (l + r) / 2, (b + t) / 2, 0, 0), 1);
        // The point is 2 units left of the text and 3 above the B, so only the tolerance of 5 lets
        // it hit, and the nearer A wins.
        QCOMPARE(FPDFText_GetCharIndexAtPos(p->text, 98, t + 3, 5, 5), 0);
        // 200 units below the text nothing is in reach, which is told by a negative index.
        QVERIFY(FPDFText_GetCharIndexAtPos(p->text, 300, 300, 5, 5) < 0);
    }

    void pageWithoutTextHasNoCharacters()
    {
        auto p = open(PdfFixtures::singlePage("0 0 1 rg 10 10 100 100 re f"));
        QVERIFY(p->text);
        QCOMPARE(FPDFText_CountChars(p->text), 0);
        QCOMPARE(FPDFText_CountRects(p->text, 0, 0), 0);
        // An index outside the page's characters reads as 0.
        QCOMPARE(FPDFText_GetUnicode(p->text, 0), 0u);
    }
};

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestFpdfText)
#include "test_fpdf_text.moc"
