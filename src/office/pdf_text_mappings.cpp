#include "office/pdf_text_mappings.h"

#include "office/office_font_substitutes.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <mutex>

namespace {

// Radicals that a CJK font draws with an ideograph's glyph (U+2EDC with the
// glyph of U+98DE, say), found in the installed CJK font, which is the one
// the engines draw Chinese text with.
const QHash<char16_t, char16_t>& radicalIdeographs()
{
    static QHash<char16_t, char16_t> table;
    static std::once_flag once;
    std::call_once(once, [] {
        const QString family = installedCjkFamily();
        if (family.isEmpty())
            return;
        const QRawFont font = QRawFont::fromFont(QFont(family));
        if (!font.isValid())
            return;
        const auto glyphsOfRange = [&font](char16_t first, char16_t last) {
            QString range;
            for (char16_t code = first; code <= last; ++code)
                range.append(QChar(code));
            return font.glyphIndexesForString(range);
        };
        QHash<quint32, char16_t> ideographOfGlyph;
        const QList<quint32> ideographGlyphs = glyphsOfRange(0x4E00, 0x9FFF);
        for (qsizetype i = 0; i < ideographGlyphs.size(); ++i) {
            if (ideographGlyphs[i] != 0 && !ideographOfGlyph.contains(ideographGlyphs[i]))
                ideographOfGlyph.insert(ideographGlyphs[i], char16_t(0x4E00 + i));
        }
        const QList<quint32> radicalGlyphs = glyphsOfRange(0x2E80, 0x2FDF);
        for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
            const auto ideograph = ideographOfGlyph.constFind(radicalGlyphs[i]);
            if (radicalGlyphs[i] != 0 && ideograph != ideographOfGlyph.cend())
                table.insert(char16_t(0x2E80 + i), *ideograph);
        }
    });
    return table;
}

char16_t plainCodePoint(char16_t code)
{
    if (code == u'\t')
        return u' ';
    const bool radicalOrCompatibility =
        (code >= 0x2E80 && code <= 0x2FDF) || (code >= 0xF900 && code <= 0xFAFF);
    if (!radicalOrCompatibility)
        return code;
    const auto ideograph = radicalIdeographs().constFind(code);
    if (ideograph != radicalIdeographs().cend())
        return *ideograph;
    const QString plain = QString(QChar(code)).normalized(QString::NormalizationForm_KC);
    return plain.size() == 1 && !plain.at(0).isSurrogate() ? plain.at(0).unicode() : code;
}

// The hex codes ("<XXXX>") of one map line, by the offsets of their digits.
QList<qsizetype> hexCodes(const QByteArray& pdf, qsizetype from, qsizetype to)
{
    QList<qsizetype> codes;
    for (qsizetype i = pdf.indexOf('<', from); i >= 0 && i < to; i = pdf.indexOf('<', i + 1)) {
        if (i + 5 < to && pdf.at(i + 5) == '>')
            codes << i + 1;
    }
    return codes;
}

void rewriteCode(QByteArray& pdf, qsizetype at)
{
    bool ok = false;
    const uint code = pdf.mid(at, 4).toUInt(&ok, 16);
    if (!ok)
        return;
    const char16_t plain = plainCodePoint(char16_t(code));
    if (plain != code)
        pdf.replace(at, 4, QByteArray::number(uint(plain), 16).rightJustified(4, '0').toUpper());
}

// Lines "<from> <to> <target>" or "<from> <to> [<target>...]" (ranges) and
// "<code> <target>" (single characters). A range with one target counts up
// from it, so only a one-code range's target is rewritten.
void rewriteSection(QByteArray& pdf, qsizetype from, qsizetype to, bool ranges)
{
    for (qsizetype line = from; line < to;) {
        qsizetype end = pdf.indexOf('\n', line);
        if (end < 0 || end > to)
            end = to;
        const QList<qsizetype> codes = hexCodes(pdf, line, end);
        if (!ranges && codes.size() == 2) {
            rewriteCode(pdf, codes[1]);
        } else if (ranges && codes.size() >= 3) {
            const bool list = pdf.indexOf('[', codes[1]) >= 0 && pdf.indexOf('[', codes[1]) < end;
            if (list || pdf.mid(codes[0], 4) == pdf.mid(codes[1], 4)) {
                for (qsizetype k = 2; k < codes.size(); ++k)
                    rewriteCode(pdf, codes[k]);
            }
        }
        line = end + 1;
    }
}

void rewriteSections(QByteArray& pdf, const char* begin, const char* end, bool ranges)
{
    for (qsizetype start = pdf.indexOf(begin); start >= 0; start = pdf.indexOf(begin, start + 1)) {
        const qsizetype stop = pdf.indexOf(end, start);
        if (stop < 0)
            return;
        rewriteSection(pdf, start, stop, ranges);
    }
}

} // namespace

QByteArray withPlainTextMappings(QByteArray pdf)
{
    rewriteSections(pdf, "beginbfrange", "endbfrange", true);
    rewriteSections(pdf, "beginbfchar", "endbfchar", false);
    return pdf;
}
