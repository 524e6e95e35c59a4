/*
 * Rewrites the text maps inside a finished PDF so that copied text holds plain characters in place
 * of radicals, compatibility ideographs and presentation forms. mappingEdits only reads the PDF
 * and lists the replacements; then shiftCrossReferences corrects the stored offsets, and last the
 * edits are applied. This order matters, since the edits and the cross-reference table both speak
 * of positions in the original bytes. Lines, sections or maps that do not have the expected form
 * stay as they are.
 */
#include "office/pdf_text_mappings.h"

#include "office/office_font_substitutes.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <cctype>
#include <mutex>

namespace {

// Radicals that a CJK font draws with an ideograph's glyph (U+2EDC with the
// glyph of U+98DE, say), found in the installed CJK font, which is the one
// the engines draw Chinese text with.
const QHash<char16_t, char16_t>& radicalIdeographs()
{
    static QHash<char16_t, char16_t> table;
    static std::once_flag once;
    // The table is filled once and not changed afterwards, so later readers need no lock. Without
    // a usable CJK font it stays empty and plainText falls back to Unicode normalization.
    std::call_once(once, [] {
        const QString family = installedCjkFamily();
        if (family.isEmpty())
            return;
        const QRawFont font = QRawFont::fromFont(QFont(family));
        if (!font.isValid())
            return;
        // These ranges hold no surrogates, so each code gives one glyph index, 0 where the font
        // has none, and entry i belongs to first + i. The loops below rely on that.
        const auto glyphsOfRange = [&font](char16_t first, char16_t last) {
            QString range;
            for (char16_t code = first; code <= last; ++code)
                range.append(QChar(code));
            return font.glyphIndexesForString(range);
        };
        QHash<quint32, char16_t> ideographOfGlyph;
        const QList<quint32> ideographGlyphs = glyphsOfRange(0x4E00, 0x9FFF);
        for (qsizetype i = 0; i < ideographGlyphs.size(); ++i) {
            // Index 0 is shared by all characters the font lacks and would pair unrelated ones.
            // When two ideographs share a glyph, the lower code wins.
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

// The Arabic presentation forms (and the Latin and Hebrew ligatures beside
// them) stand for the letters they are a form of. Spacing forms of marks
// decompose to a space and the mark; those stay as written.
bool isPresentationForm(char16_t code)
{
    return (code >= 0xFB00 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFE);
}

QString plainText(char16_t code)
{
    const QString written = QString(QChar(code));
    if (code == u'\t')
        return QStringLiteral(" ");
    if (isPresentationForm(code)) {
        // Compatibility normalization may give several letters: U+FB01 becomes "f" and "i".
        const QString letters = written.normalized(QString::NormalizationForm_KC);
        return letters.isEmpty() || letters.contains(u' ') ? written : letters;
    }
    const bool radicalOrCompatibility =
        (code >= 0x2E80 && code <= 0x2FDF) || (code >= 0xF900 && code <= 0xFAFF);
    if (!radicalOrCompatibility)
        return written;
    // The font's own sharing of glyphs is asked first, and normalization only when it has no
    // answer.
    const auto ideograph = radicalIdeographs().constFind(code);
    if (ideograph != radicalIdeographs().cend())
        return QString(QChar(*ideograph));
    const QString plain = written.normalized(QString::NormalizationForm_KC);
    // Only a single UTF-16 unit is accepted, as for U+2F00, which becomes U+4E00. A radical
    // without a decomposition comes back unchanged.
    return plain.size() == 1 && !plain.at(0).isSurrogate() ? plain : written;
}

QByteArray hexOf(const QString& text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// The hex strings ("<...>") of one map line, without their brackets.
QList<QByteArray> hexStrings(const QByteArray& line)
{
    QList<QByteArray> strings;
    for (qsizetype open = line.indexOf('<'); open >= 0; open = line.indexOf('<', open + 1)) {
        const qsizetype close = line.indexOf('>', open);
        if (close < 0)
            break;
        strings << line.mid(open + 1, close - open - 1);
        // The search goes on behind the closing bracket. An opening bracket without a partner ends
        // it, and the strings found so far are returned.
        open = close;
    }
    return strings;
}

// The plain text of a one-character target; empty when it stays.
QByteArray plainTarget(const QByteArray& target)
{
    bool ok = false;
    const uint code = target.toUInt(&ok, 16);
    // A longer target already stands for several characters or a surrogate pair and is left alone.
    if (!ok || target.size() != 4)
        return {};
    const QString plain = plainText(char16_t(code));
    // Empty means "no change", which lets the callers keep a line exactly as it was written.
    return plain == QString(QChar(char16_t(code))) ? QByteArray() : hexOf(plain);
}

QByteArray bracketed(const QByteArray& hex)
{
    return '<' + hex + '>';
}

// "<code> <target>"
QByteArray rewrittenCharLine(const QByteArray& line)
{
    const QList<QByteArray> codes = hexStrings(line);
    // Lines of another shape pass through, among them the empty rest of the line behind the
    // section's keyword.
    if (codes.size() != 2)
        return line;
    const QByteArray plain = plainTarget(codes[1]);
    return plain.isEmpty() ? line : bracketed(codes[0]) + ' ' + bracketed(plain);
}

// "<from> <to> <target>" (counting up from the target) or
// "<from> <to> [<target>...]". A range whose targets change is written out
// as a list, since a ligature's target is more than one character.
QByteArray rewrittenRangeLine(const QByteArray& line)
{
    const QList<QByteArray> codes = hexStrings(line);
    if (codes.size() < 3)
        return line;
    bool okFrom = false;
    bool okTo = false;
    const uint from = codes[0].toUInt(&okFrom, 16);
    const uint to = codes[1].toUInt(&okTo, 16);
    if (!okFrom || !okTo || to < from)
        return line;
    QList<QByteArray> targets = codes.mid(2);
    const bool list = line.contains('[');
    if (!list) {
        bool ok = false;
        const uint first = codes[2].toUInt(&ok, 16);
        if (!ok || codes[2].size() != 4 || first + (to - from) > 0xFFFF)
            return line;
        targets.clear();
        // The counted form is spelled out, one target per code: codes 0005 to 0007 with target
        // 2F00 give 2F00, 2F01 and 2F02.
        for (uint k = 0; k <= to - from; ++k)
            targets << QByteArray::number(first + k, 16).rightJustified(4, '0').toUpper();
    }
    // A list must have one target for each code of the range; otherwise the line is not understood
    // and stays.
    if (qsizetype(to - from + 1) != targets.size())
        return line;
    bool changed = false;
    QByteArray rewritten = bracketed(codes[0]) + ' ' + bracketed(codes[1]) + " [";
    // Codes 0005 to 0006 with target FB01 end up with the list 00660069, 0066006C, that is "fi"
    // and "fl". When no target changes, the original line is returned and its short form is kept.
    for (const QByteArray& target : std::as_const(targets)) {
        const QByteArray plain = plainTarget(target);
        changed = changed || !plain.isEmpty();
        rewritten += bracketed(plain.isEmpty() ? target : plain) + ' ';
    }
    return changed ? rewritten + ']' : line;
}

// Every line of `text` through `rewrite`.
QByteArray rewrittenLines(const QByteArray& text, QByteArray (*rewrite)(const QByteArray&))
{
    QByteArray out;
    for (qsizetype line = 0; line < text.size();) {
        qsizetype end = text.indexOf('\n', line);
        if (end < 0)
            end = text.size();
        out += rewrite(text.mid(line, end - line));
        // The last line gets a line feed only if it had one, so untouched text comes back byte for
        // byte. mappingEdits depends on this when it compares old and new.
        if (end < text.size())
            out += '\n';
        line = end + 1;
    }
    return out;
}

QByteArray rewrittenSections(const QByteArray& cmap, const char* begin, const char* end,
                             QByteArray (*rewrite)(const QByteArray&))
{
    QByteArray out;
    // Everything before this position is already in out. The keywords and the text between
    // sections are copied as they stand, and so is the rest when a section has no end.
    qsizetype copied = 0;
    for (qsizetype start = cmap.indexOf(begin); start >= 0; start = cmap.indexOf(begin, start + 1)) {
        const qsizetype body = start + qsizetype(qstrlen(begin));
        const qsizetype stop = cmap.indexOf(end, body);
        if (stop < 0)
            break;
        out += cmap.mid(copied, body - copied);
        out += rewrittenLines(cmap.mid(body, stop - body), rewrite);
        copied = stop;
        start = stop;
    }
    return out + cmap.mid(copied);
}

// Replaces length bytes at position at of the original PDF. The list is built in ascending order,
// which shifted and the final backward pass rely on.
struct Edit {
    qsizetype at = 0;
    qsizetype length = 0;
    QByteArray with;
};

// The ToUnicode maps, each the body of a stream whose dictionary states its
// length directly, as Qt writes them.
QList<Edit> mappingEdits(const QByteArray& pdf)
{
    QList<Edit> edits;
    for (qsizetype cmap = pdf.indexOf("begincmap"); cmap >= 0; cmap = pdf.indexOf("begincmap", cmap + 1)) {
        // From "begincmap" the search goes back to the start of the stream and on to its length,
        // then forward to its end. A map that does not fit stops the scan, but edits already found
        // are kept.
        const qsizetype keyword = pdf.lastIndexOf("stream\n", cmap);
        const qsizetype lengthKey = pdf.lastIndexOf("/Length ", keyword);
        const qsizetype bodyEnd = pdf.indexOf("endstream", cmap);
        if (keyword < 0 || lengthKey < 0 || bodyEnd < 0)
            break;
        // 8 is the size of "/Length " with its space; the 7 added below is the size of "stream"
        // and its line feed.
        const qsizetype lengthAt = lengthKey + 8;
        qsizetype lengthEnd = lengthAt;
        while (lengthEnd < keyword && std::isdigit(static_cast<unsigned char>(pdf.at(lengthEnd))))
            ++lengthEnd;
        bool ok = false;
        const qsizetype length = pdf.mid(lengthAt, lengthEnd - lengthAt).toLongLong(&ok);
        const qsizetype body = keyword + 7;
        // A stated length that reaches past "endstream" would let the edit overwrite what follows
        // the map.
        if (!ok || length <= 0 || body + length > bodyEnd)
            break;
        const QByteArray text = pdf.mid(body, length);
        QByteArray plain = rewrittenSections(text, "beginbfrange", "endbfrange", rewrittenRangeLine);
        plain = rewrittenSections(plain, "beginbfchar", "endbfchar", rewrittenCharLine);
        if (plain != text) {
            // The length number comes before the body in the file and so goes first. It can grow
            // as well: from 998 to 1004 it gains a byte, which shifts later objects too.
            edits << Edit{lengthAt, lengthEnd - lengthAt, QByteArray::number(plain.size())};
            edits << Edit{body, length, plain};
        }
        cmap = bodyEnd;
    }
    return edits;
}

// Where a byte at `offset` of the original lies after the edits.
qsizetype shifted(const QList<Edit>& edits, qsizetype offset)
{
    qsizetype shift = 0;
    for (const Edit& edit : edits) {
        // An edit that starts at the offset itself does not move it. With 3 bytes at 100 turned
        // into 4 and 500 bytes at 120 into 510, offset 110 becomes 111 and offset 700 becomes 711.
        if (edit.at >= offset)
            break;
        shift += edit.with.size() - edit.length;
    }
    return offset + shift;
}

// The cross-reference table and its start follow the objects they point at.
void shiftCrossReferences(QByteArray& pdf, const QList<Edit>& edits)
{
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    // The leading line feed keeps the search from matching the end of "startxref".
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    if (start < 0 || table < 0)
        return;
    // Skips the keyword, 6 bytes with its line feeds, and then the line that gives the first
    // object number and the count.
    qsizetype entries = pdf.indexOf('\n', table + 6) + 1;
    const qsizetype trailer = pdf.indexOf("trailer", entries);
    // An entry takes 20 bytes: a ten-digit offset, a space, a five-digit generation, a space, the
    // letter at position 17 and a two-byte line end. Entries not marked 'n' are free and hold no
    // offset. Ten digits replace ten, so the table keeps its size and start stays valid.
    for (qsizetype at = entries; at > 0 && at + 20 <= trailer; at += 20) {
        if (pdf.at(at + 17) != 'n')
            continue;
        bool ok = false;
        const qsizetype offset = pdf.mid(at, 10).toLongLong(&ok);
        if (ok)
            pdf.replace(at, 10, QByteArray::number(shifted(edits, offset)).rightJustified(10, '0'));
    }
    // This number may change its length, so it is replaced last, when no later position is needed
    // any more. 10 is the size of "startxref" and its line feed.
    const qsizetype numberAt = start + 10;
    const qsizetype numberEnd = pdf.indexOf('\n', numberAt);
    bool ok = false;
    const qsizetype offset = pdf.mid(numberAt, numberEnd - numberAt).toLongLong(&ok);
    if (ok && numberEnd > numberAt)
        pdf.replace(numberAt, numberEnd - numberAt, QByteArray::number(shifted(edits, offset)));
}

} // namespace

QByteArray withPlainTextMappings(QByteArray pdf)
{
    const QList<Edit> edits = mappingEdits(pdf);
    if (edits.isEmpty())
        return pdf;
    // Must run before the edits are applied, while the table still lies where its stored offsets
    // say. The maps come before the table in the file, so a longer number at the end moves none of
    // the edits.
    shiftCrossReferences(pdf, edits);
    // From the end, so that every edit's offset still holds.
    for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit)
        pdf.replace(edit->at, edit->length, edit->with);
    return pdf;
}
