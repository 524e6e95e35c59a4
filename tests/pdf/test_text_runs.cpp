/*
 * Checks the rules that turn styled pieces of text into paragraphs, from single code points up to
 * the choice whether a line continues the one before. No PDF is opened: the helpers run and line
 * build the input by hand, and joined makes run boundaries visible in the result. Most tests are
 * pairs, a _data slot with the rows and a slot of the same name that QtTest calls once for each
 * row. Rows near a limit usually change one value against an accepted case, so a failing row
 * points at one rule.
 */
#include <QtTest>

#include "pdf/text_line.h"
#include "pdf/text_run.h"
#include "pdf/unicode_text.h"

using namespace Varnethert;

namespace {

// The East Asian flag is worked out from the text, as a caller would otherwise have to keep the
// two in step. The size is in half-points, so the default 22 is 11 pt.
TextRun run(const std::string& text, int size = 22, const std::string& font = "SimSun",
            bool bold = false)
{
    TextRun r;
    r.text = text;
    r.fontName = font;
    r.fontSize = size;
    r.bold = bold;
    r.eastAsian = containsCjk(text);
    return r;
}

// Coordinates follow the PDF page, where y grows upwards, so top is the larger number. The line's
// font name is Arial whatever its runs say, and colour, bold and italic keep their defaults; a
// test of those sets them on the result.
TextLine line(const std::vector<TextRun>& runs, double left, double right, double top,
              double bottom, int size = 22)
{
    TextLine l;
    l.runs = runs;
    l.left = left;
    l.right = right;
    l.top = top;
    l.bottom = bottom;
    l.fontSize = size;
    l.fontName = "Arial";
    return l;
}

// Puts each run in brackets, so "[ab]" and "[a][b]" differ although their text is the same.
QString joined(const TextParagraph& p)
{
    QString s;
    for (const TextRun& r : p)
        s += QStringLiteral("[") + QString::fromStdString(r.text) + QStringLiteral("]");
    return s;
}

} // namespace

// Lets std::string travel through QVariant, which the test data columns use. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::string)

class TestTextRuns : public QObject {
    Q_OBJECT
private slots:
    void freshRunDefaults()
    {
        const TextRun r;
        QVERIFY(r.text.empty());
        QVERIFY(r.fontName.empty());
        QCOMPARE(r.fontSize, 22);
        QCOMPARE(QString::fromStdString(r.color), QStringLiteral("000000"));
        QVERIFY(!r.bold && !r.italic && !r.eastAsian);
    }

    // These rows and those of classifiesCjkCodePoints differ on purpose: containsCjk says no to
    // hiragana U+3042 and to the compatibility ideograph U+F900, while isCjkCodePoint says yes to
    // both. Neither function can stand in for the other.
    void detectsCjkText_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("cjk");
        QTest::newRow("latin") << std::string("Hello, world") << false;
        QTest::newRow("ideograph") << std::string("abc 中文") << true;
        QTest::newRow("extension A") << std::string("\xE3\x90\x80") << true; // U+3400
        QTest::newRow("radical") << std::string("\xE2\xBA\x80") << true;     // U+2E80
        QTest::newRow("ideographic full stop") << std::string("\xE3\x80\x82") << true;
        QTest::newRow("full-width comma") << std::string("\xEF\xBC\x8C") << true;
        QTest::newRow("hiragana is not") << std::string("\xE3\x81\x82") << false; // U+3042
        QTest::newRow("compatibility ideograph is not") << std::string("\xEF\xA4\x80") << false;
        // E4 announces three bytes and only two are there, so the text ends inside a character.
        // This must give false without reading past the end.
        QTest::newRow("cut sequence") << std::string("a\xE4\xB8") << false;
        // The stray byte 80 is passed over and the search goes on: E4 B8 AD is U+4E2D.
        QTest::newRow("stray continuation then cjk") << std::string("\x80\xE4\xB8\xAD") << true;
        QTest::newRow("empty") << std::string() << false;
    }
    void detectsCjkText()
    {
        QFETCH(std::string, text);
        QFETCH(bool, cjk);
        QCOMPARE(containsCjk(text), cjk);
    }

    // Pairs of neighbours pin the edges of the ranges: 2E7F is out and 2E80 in, 9FFF in and A000
    // out. F900 and FAFF are both in, and FFF0 is already out.
    void classifiesCjkCodePoints_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<bool>("cjk");
        QTest::newRow("2E7F") << 0x2E7Fu << false;
        QTest::newRow("2E80") << 0x2E80u << true;
        QTest::newRow("hiragana") << 0x3042u << true;
        QTest::newRow("9FFF") << 0x9FFFu << true;
        QTest::newRow("A000") << 0xA000u << false;
        QTest::newRow("F900") << 0xF900u << true;
        QTest::newRow("FAFF") << 0xFAFFu << true;
        QTest::newRow("FF0C") << 0xFF0Cu << true;
        QTest::newRow("FFF0") << 0xFFF0u << false;
        QTest::newRow("latin") << uint('a') << false;
    }
    void classifiesCjkCodePoints()
    {
        QFETCH(uint, codePoint);
        QFETCH(bool, cjk);
        QCOMPARE(isCjkCodePoint(codePoint), cjk);
    }

    // The flag tells a missing code point from a real value, as the value is 0 whenever nothing is
    // found.
    void findsFirstAndLastCodePoints_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("firstFound");
        QTest::addColumn<uint>("first");
        QTest::addColumn<bool>("lastFound");
        QTest::addColumn<uint>("last");
        QTest::newRow("ascii") << std::string("ab") << true << uint('a') << true << uint('b');
        QTest::newRow("cjk") << std::string("中文") << true << 0x4E2Du << true << 0x6587u;
        // A single four-byte character is both the first and the last code point.
        QTest::newRow("four bytes") << std::string("\xF0\x9F\x98\x80") << true << 0x1F600u
                                    << true << 0x1F600u;
        QTest::newRow("empty") << std::string() << false << 0u << false << 0u;
        // The two ends are judged apart. The stray byte spoils only the last code point, and the
        // search does not fall back to the "c" before it.
        QTest::newRow("lone continuation at end") << std::string("abc\x80") << true << uint('a')
                                                  << false << 0u;
        QTest::newRow("continuation only") << std::string("\x80\x80") << false << 0u << false << 0u;
        QTest::newRow("cut lead") << std::string("\xE4\xB8") << false << 0u << false << 0u;
        // The literal is cut after E4 because "a" and "b" are hex digits and would be read as part
        // of the escape. E4 wants two continuation bytes and meets "a", so there is no first code
        // point, yet "b" is still found as the last.
        QTest::newRow("broken continuation") << std::string("\xE4" "ab") << false << 0u << true
                                             << uint('b');
        QTest::newRow("invalid lead") << std::string("\xFF" "a") << false << 0u << true << uint('a');
    }
    void findsFirstAndLastCodePoints()
    {
        QFETCH(std::string, text);
        QFETCH(bool, firstFound);
        QFETCH(uint, first);
        QFETCH(bool, lastFound);
        QFETCH(uint, last);
        // Starting from true shows that the function itself writes false when it finds nothing.
        bool found = true;
        QCOMPARE(uint(firstCodePoint(run(text), found)), first);
        QCOMPARE(found, firstFound);
        QCOMPARE(uint(lastCodePoint(run(text), found)), last);
        QCOMPARE(found, lastFound);
    }

    // Only the last character of the last non-empty run counts. Closing brackets and quotes are
    // enough by themselves, as "(see)" shows, while colons and commas leave the sentence open in
    // both their ASCII and full-width forms.
    void recognisesSentenceEnds_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("ends");
        QTest::newRow("period") << QStringList{"One.", } << true;
        QTest::newRow("question") << QStringList{"Why?"} << true;
        QTest::newRow("closing paren") << QStringList{"(see)"} << true;
        QTest::newRow("quote") << QStringList{"\"so\""} << true;
        QTest::newRow("right double quote") << QStringList{QString::fromUtf8("“yes”")} << true;
        QTest::newRow("ellipsis") << QStringList{QString::fromUtf8("and…")} << true;
        QTest::newRow("ideographic full stop") << QStringList{QString::fromUtf8("好。")} << true;
        QTest::newRow("full-width question") << QStringList{QString::fromUtf8("吗？")} << true;
        QTest::newRow("full-width semicolon") << QStringList{QString::fromUtf8("甲；")} << true;
        QTest::newRow("colon") << QStringList{"as follows:"} << false;
        QTest::newRow("comma") << QStringList{"first,"} << false;
        QTest::newRow("full-width comma") << QStringList{QString::fromUtf8("首先，")} << false;
        QTest::newRow("full-width colon") << QStringList{QString::fromUtf8("如下：")} << false;
        QTest::newRow("word") << QStringList{"word"} << false;
        // The empty run is skipped and the full stop in the run before it decides.
        QTest::newRow("empty last run") << QStringList{QString::fromUtf8("完。"), ""} << true;
        QTest::newRow("earlier run ends") << QStringList{"Done.", "more"} << false;
        // The blank is the last character here and is not trimmed, so the period before it does
        // not count.
        QTest::newRow("trailing space") << QStringList{"Done. "} << false;
        QTest::newRow("no runs") << QStringList{} << false;
        QTest::newRow("only empty runs") << QStringList{"", ""} << false;
    }
    void recognisesSentenceEnds()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, ends);
        TextParagraph p;
        for (const QString& t : texts)
            p.push_back(run(t.toStdString()));
        QCOMPARE(endsWithSentencePunctuation(p), ends);
    }

    // Every row is compared with a 21 half-point SimSun run, black and upright. A size difference
    // of one still counts as the same style (22 against 21), a difference of two does not (23
    // against 21).
    void comparesRunStyles_data()
    {
        QTest::addColumn<int>("sizeB");
        QTest::addColumn<QString>("fontB");
        QTest::addColumn<QString>("colorB");
        QTest::addColumn<bool>("boldB");
        QTest::addColumn<bool>("italicB");
        QTest::addColumn<bool>("same");
        QTest::newRow("one half-point apart") << 22 << "SimSun" << "000000" << false << false << true;
        QTest::newRow("equal") << 21 << "SimSun" << "000000" << false << false << true;
        QTest::newRow("two half-points apart") << 23 << "SimSun" << "000000" << false << false << false;
        QTest::newRow("font") << 21 << "Arial" << "000000" << false << false << false;
        QTest::newRow("colour") << 21 << "SimSun" << "FF0000" << false << false << false;
        QTest::newRow("bold") << 21 << "SimSun" << "000000" << true << false << false;
        QTest::newRow("italic") << 21 << "SimSun" << "000000" << false << true << false;
    }
    void comparesRunStyles()
    {
        QFETCH(int, sizeB);
        QFETCH(QString, fontB);
        QFETCH(QString, colorB);
        QFETCH(bool, boldB);
        QFETCH(bool, italicB);
        QFETCH(bool, same);
        TextRun a = run("a", 21);
        // The text and, below, the East Asian flag differ from the first run in every row, so the
        // rows expecting true also show that neither is part of the style.
        TextRun b = run("totally different text", sizeB, fontB.toStdString(), boldB);
        b.color = colorB.toStdString();
        b.italic = italicB;
        b.eastAsian = true;
        QCOMPARE(a.sameStyle(b), same);
        // Asked from both sides, because the answer must not depend on which run comes first.
        QCOMPARE(b.sameStyle(a), same);
    }

    void mergesRunsOfOneStyle()
    {
        TextParagraph p;
        appendMergedRun(p, run("Hello ", 22, "Arial"));
        // Size 23 is within one half-point of 22, so the text joins the first run. The merged run
        // turns East Asian because the added piece is.
        appendMergedRun(p, run("中", 23, "Arial"));
        QCOMPARE(p.size(), size_t(1));
        QCOMPARE(QString::fromStdString(p[0].text), QString::fromUtf8("Hello 中"));
        QCOMPARE(p[0].fontSize, 22); // the first run keeps its size
        QVERIFY(p[0].eastAsian);
        appendMergedRun(p, run("bold", 22, "Arial", true));
        // "plain" has the style of the first run but stays apart, since a new run is compared only
        // with the last one, here the bold run. Merging further back would change the order of the
        // text.
        appendMergedRun(p, run("plain", 22, "Arial"));
        QCOMPARE(joined(p), QString::fromUtf8("[Hello 中][bold][plain]"));
    }

    void convertsUtf16()
    {
        const char16_t text[] = u"A中\U0001F600";
        // The length counts UTF-16 units, not characters: A and 中 take one each and U+1F600 takes
        // two, which makes 4.
        QCOMPARE(QString::fromStdString(utf16ToUtf8(text, 4)), QString::fromUtf16(text, 4));
        QCOMPARE(utf16ToUtf8(text, 0), std::string());
        // A negative length is taken as no text, like zero.
        QCOMPARE(utf16ToUtf8(text, -3), std::string());
        const char16_t lone[] = {u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
        // Each surrogate without its partner becomes U+FFFD, the bytes EF BF BD, and the letters
        // around it stay. The literal is cut before "b", which would otherwise be read as a hex
        // digit of the escape.
        QCOMPARE(utf16ToUtf8(lone, 4), std::string("a\xEF\xBF\xBD" "b\xEF\xBF\xBD"));
        std::u16string buffer;
        // U+1F600 goes into the buffer as a surrogate pair and must come out as one four-byte
        // sequence, not as two of three bytes.
        appendUtf16(buffer, 0x1F600);
        appendUtf16(buffer, 0x4E2D);
        QCOMPARE(utf16ToUtf8(buffer), std::string("\xF0\x9F\x98\x80\xE4\xB8\xAD"));
    }

    // Symbol fonts put their glyphs at private codes from U+F000 on, so a code means something
    // only together with its font. Variants of a name, such as OpenSymbol and Wingdings-Regular,
    // are matched too; a pair that isn't known comes back unchanged.
    void mapsSymbolFontBullets_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("font");
        QTest::addColumn<uint>("expected");
        QTest::newRow("Symbol bullet") << 0xF0B7u << "Symbol" << 0x2022u;
        QTest::newRow("OpenSymbol bullet") << 0xF0B7u << "OpenSymbol" << 0x2022u;
        QTest::newRow("Wingdings small square") << 0xF0A7u << "Wingdings" << 0x25AAu;
        QTest::newRow("Wingdings arrowhead") << 0xF0D8u << "Wingdings-Regular" << 0x27A2u;
        QTest::newRow("Wingdings check mark") << 0xF0FCu << "Wingdings" << 0x2713u;
        // The same code F0A7 becomes U+25AA in Wingdings, which is why the font must be looked at
        // first.
        QTest::newRow("the Symbol code means a club in Symbol") << 0xF0A7u << "Symbol" << 0xF0A7u;
        QTest::newRow("Webdings keeps its codes") << 0xF0B7u << "Webdings" << 0xF0B7u;
        QTest::newRow("ordinary letters untouched") << 0x00B7u << "Symbol" << 0x00B7u;
    }
    void mapsSymbolFontBullets()
    {
        QFETCH(uint, code);
        QFETCH(QString, font);
        QFETCH(uint, expected);
        QCOMPARE(uint(unicodeForSymbolBullet(code, font.toStdString())), expected);
        // The code is put between two letters to show that replacing it inside a text leaves its
        // neighbours alone, also where the UTF-8 length could change.
        const std::string text = "x" + QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1).toStdString() + "y";
        const std::string want
            = "x" + QString::fromUcs4(reinterpret_cast<const char32_t*>(&expected), 1).toStdString() + "y";
        QCOMPARE(withUnicodeBullets(text, font.toStdString()), want);
    }

    // A leading star marks a bold run and is not part of the text. The rows settle what happens
    // where two lines meet: whether a space goes in, whether a hyphen stays, and whether the runs
    // on both sides merge.
    void joinsLinesIntoParagraphs_data()
    {
        QTest::addColumn<QStringList>("paragraph");
        QTest::addColumn<QStringList>("next");
        QTest::addColumn<QString>("expected");
        QTest::newRow("latin words get a space") << QStringList{"end of"} << QStringList{"line"}
                                                 << "[end of line]";
        QTest::newRow("cjk joined") << QStringList{"中文"} << QStringList{"继续"} << "[中文继续]";
        // One CJK character beside the break is enough to leave the space out, even if a Latin
        // word follows.
        QTest::newRow("cjk then latin joined") << QStringList{"中文"} << QStringList{"abc"}
                                               << "[中文abc]";
        QTest::newRow("trailing space kept single") << QStringList{"end "} << QStringList{"go"}
                                                    << "[end go]";
        QTest::newRow("leading space kept single") << QStringList{"end"} << QStringList{" go"}
                                                   << "[end go]";
        // The space goes to the end of the earlier run, so the bold run starts with its own first
        // letter.
        QTest::newRow("bold first run stays apart") << QStringList{"plain"} << QStringList{"*bold"}
                                                    << "[plain ][bold]";
        // Only the break between the lines gets a space: "a" and "b" become "a b", while "c" and
        // "d" come from the same line and are joined as they are.
        QTest::newRow("later runs merge") << QStringList{"a"} << QStringList{"b", "*c", "*d"}
                                          << "[a b][cd]";
        QTest::newRow("empty paragraph") << QStringList{} << QStringList{"x", "y"} << "[xy]";
        QTest::newRow("empty line") << QStringList{"a"} << QStringList{} << "[a]";
        // A visible hyphen stays, because nothing tells a divided word from a compound such as
        // "well-known"; only the space is left out. The soft hyphen U+00AD in the next row exists
        // just to mark a break, so it is removed.
        QTest::newRow("hyphenated word goes on") << QStringList{"notwith-"} << QStringList{"standing"}
                                                 << "[notwith-standing]";
        QTest::newRow("soft hyphen goes away") << QStringList{QString::fromUtf8("notwith\u00AD")}
                                               << QStringList{"standing"} << "[notwithstanding]";
        // After a blank the mark is a dash between words, not the end of a divided word, so the
        // usual space follows.
        QTest::newRow("dash after a blank keeps the space") << QStringList{"pages 3 -"}
                                                            << QStringList{"five"} << "[pages 3 - five]";
        // A number can't be the second half of a divided word, so this hyphen is treated like any
        // other character.
        QTest::newRow("hyphen before a number keeps the space") << QStringList{"pre-"}
                                                                << QStringList{"2024"} << "[pre- 2024]";
    }
    void joinsLinesIntoParagraphs()
    {
        QFETCH(QStringList, paragraph);
        QFETCH(QStringList, next);
        QFETCH(QString, expected);
        // Builds one run per string. The merging is left to appendLineToParagraph, so neighbouring
        // runs of one style are still apart when they are passed in.
        const auto toRuns = [](const QStringList& texts) {
            std::vector<TextRun> runs;
            for (const QString& t : texts) {
                const bool bold = t.startsWith('*');
                runs.push_back(run((bold ? t.mid(1) : t).toStdString(), 22, "Arial", bold));
            }
            return runs;
        };
        TextParagraph p = toRuns(paragraph);
        appendLineToParagraph(p, toRuns(next));
        QCOMPARE(joined(p), expected);
    }

    // The first row is accepted with a step of 700 - 686 = 14 points. A top of 695 gives a step of
    // 5 and one of 676 a step of 24, and both are refused for 11 pt text.
    void decidesParagraphContinuation_data()
    {
        QTest::addColumn<double>("nextLeft");
        QTest::addColumn<double>("nextRight");
        QTest::addColumn<double>("nextTop");
        QTest::addColumn<int>("nextSize");
        QTest::addColumn<QString>("previousText");
        QTest::addColumn<bool>("continues");
        // The previous line: left 72, right 500, top 700, bottom 688, 11 pt.
        QTest::newRow("next line of a paragraph") << 72.0 << 400.0 << 686.0 << 22 << "words" << true;
        QTest::newRow("size one half-point off") << 72.0 << 400.0 << 686.0 << 23 << "words" << true;
        QTest::newRow("size two half-points off") << 72.0 << 400.0 << 686.0 << 24 << "words" << false;
        QTest::newRow("step too small") << 72.0 << 400.0 << 695.0 << 22 << "words" << false;
        QTest::newRow("step too large") << 72.0 << 400.0 << 676.0 << 22 << "words" << false;
        QTest::newRow("sentence ends") << 72.0 << 400.0 << 686.0 << 22 << "done." << false;
        QTest::newRow("colon does not end") << 72.0 << 400.0 << 686.0 << 22 << "as:" << true;
        // At 11 pt, 1.5 em is 16.5 points. A left edge of 88 is 16 points in and passes; 100 is 28
        // points in and fails.
        QTest::newRow("indented within 1.5 em") << 88.0 << 400.0 << 686.0 << 22 << "words" << true;
        QTest::newRow("indented beyond 1.5 em") << 100.0 << 400.0 << 686.0 << 22 << "words" << false;
        // The left edge is 78 points in, far beyond the indent limit, but the right edges are only
        // 5 points apart. That alone is enough, as in right-aligned text.
        QTest::newRow("shared right edge") << 150.0 << 505.0 << 686.0 << 22 << "words" << true;
        // The spans 72 to 500 and 499 to 560 share a single point, and neither the left nor the
        // right edges are close.
        QTest::newRow("no horizontal overlap") << 499.0 << 560.0 << 686.0 << 22 << "words" << false;
    }
    void decidesParagraphContinuation()
    {
        QFETCH(double, nextLeft);
        QFETCH(double, nextRight);
        QFETCH(double, nextTop);
        QFETCH(int, nextSize);
        QFETCH(QString, previousText);
        QFETCH(bool, continues);
        const TextLine a = line({run(previousText.toStdString(), 22, "Arial")}, 72, 500, 700, 688);
        // Both lines are 12 points high, so the step is the same whether taken between tops or
        // between bottoms.
        const TextLine b = line({run("next", nextSize, "Arial")}, nextLeft, nextRight, nextTop,
                                nextTop - 12, nextSize);
        QCOMPARE(lineContinuesParagraph(a, b), continues);
    }

    // All rows use the geometry and style that decidesParagraphContinuation accepts, so the
    // opening characters of the second line alone decide.
    void listItemsStandApart_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("continues");
        QTest::newRow("plain words") << "next words" << true;
        QTest::newRow("bullet") << QString::fromUtf8("\u2022 item") << false;
        // Bullets still at their private symbol-font code must be recognised as well as those
        // already turned into U+2022.
        QTest::newRow("symbol font bullet") << QString::fromUtf8("\uF0B7\titem") << false;
        QTest::newRow("number and full stop") << "12. item" << false;
        QTest::newRow("number and bracket") << "3) item" << false;
        // Blanks before the marker are skipped.
        QTest::newRow("number in brackets") << " (4) item" << false;
        QTest::newRow("letter and bracket") << "b) item" << false;
        QTest::newRow("chinese numbering") << QString::fromUtf8("二、内容") << false;
        // The full stop has a digit right after it, so "3." is part of a number and not a list
        // marker.
        QTest::newRow("decimal number") << "3.5 percent more" << true;
        QTest::newRow("year then comma") << "2024, later" << true;
        QTest::newRow("word in brackets") << "(see above)" << true;
        // A capital letter with a full stop reads as an initial, while "b)" above starts an item.
        // Otherwise a name at the start of a line would tear a paragraph apart.
        QTest::newRow("initial") << "A. Smith wrote" << true;
    }
    void listItemsStandApart()
    {
        QFETCH(QString, next);
        QFETCH(bool, continues);
        const TextLine a = line({run("words", 22, "Arial")}, 72, 500, 700, 688);
        const TextLine b = line({run(next.toStdString(), 22, "Arial")}, 72, 400, 686, 674);
        QCOMPARE(lineContinuesParagraph(a, b), continues);
    }

    void continuationNeedsSameStyle()
    {
        const TextLine a = line({run("words", 22, "Arial")}, 72, 500, 700, 688);
        TextLine b = line({run("next", 22, "Arial")}, 72, 400, 686, 674);
        // The unchanged line must be accepted first; only then does each refusal below prove
        // something about the one field that was altered.
        QVERIFY(lineContinuesParagraph(a, b));
        TextLine other = b;
        other.fontName = "SimSun";
        QVERIFY(!lineContinuesParagraph(a, other));
        // Going back to b undoes the previous change, so the differences don't add up. The runs
        // stay the same throughout, which means the line's own style fields decide.
        other = b;
        other.color = "FF0000";
        QVERIFY(!lineContinuesParagraph(a, other));
        other = b;
        other.bold = true;
        QVERIFY(!lineContinuesParagraph(a, other));
        other = b;
        other.italic = true;
        QVERIFY(!lineContinuesParagraph(a, other));
    }
};

QTEST_GUILESS_MAIN(TestTextRuns)
#include "test_text_runs.moc"
