#include "office/pdf_text_mappings.h"

#include "office/office_font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QtEndian>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cctype>
#include <limits>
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
            QString range(last - first + 1, Qt::Uninitialized);
            for (char16_t code = first; code <= last; ++code)
                range[code - first] = QChar(code);
            return font.glyphIndexesForString(range);
        };
        // Only the glyphs that radicals have are looked for among the
        // ideographs; the lowest ideograph with a glyph wins.
        const QList<quint32> radicalGlyphs = glyphsOfRange(0x2E80, 0x2FDF);
        QHash<quint32, char16_t> ideographOfGlyph;
        for (const quint32 glyph : radicalGlyphs) {
            if (glyph != 0)
                ideographOfGlyph.insert(glyph, 0);
        }
        const QList<quint32> ideographGlyphs = glyphsOfRange(0x4E00, 0x9FFF);
        for (qsizetype i = 0; i < ideographGlyphs.size(); ++i) {
            const auto ideograph = ideographOfGlyph.find(ideographGlyphs[i]);
            if (ideograph != ideographOfGlyph.end() && *ideograph == 0)
                *ideograph = char16_t(0x4E00 + i);
        }
        for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
            const char16_t ideograph = ideographOfGlyph.value(radicalGlyphs[i]);
            if (radicalGlyphs[i] != 0 && ideograph != 0)
                table.insert(char16_t(0x2E80 + i), ideograph);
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

// --- Characters beyond the Basic Multilingual Plane ---------------------
// Qt's writer maps glyphs back to code points of the first plane only: a
// glyph drawn for a supplementary character (an extension ideograph, a
// mathematical letter, an emoji) gets no entry, and a reader gets nothing
// of it. Such a glyph is found again by its outline: the subset embedded in
// the PDF keeps each simple glyph's data as the installed font has it.

// The body of object `number` ("N 0 obj ... endobj").
QByteArray objectText(const QByteArray& pdf, int number)
{
    const QByteArray head = QByteArray::number(number) + " 0 obj";
    for (qsizetype at = pdf.indexOf(head); at >= 0; at = pdf.indexOf(head, at + 1)) {
        if (at > 0 && pdf.at(at - 1) != '\n' && pdf.at(at - 1) != '\r')
            continue;
        const qsizetype end = pdf.indexOf("endobj", at);
        return end < 0 ? QByteArray() : pdf.mid(at, end - at);
    }
    return {};
}

// The object number after `key` ("/ToUnicode 12 0 R"), 0 when absent.
int referenceAfter(const QByteArray& object, const char* key)
{
    const qsizetype at = object.indexOf(key);
    if (at < 0)
        return 0;
    qsizetype digits = at + qsizetype(qstrlen(key));
    while (digits < object.size() && (object.at(digits) == ' ' || object.at(digits) == '['))
        ++digits;
    qsizetype end = digits;
    while (end < object.size() && std::isdigit(static_cast<unsigned char>(object.at(end))))
        ++end;
    return object.mid(digits, end - digits).toInt();
}

QByteArray nameAfter(const QByteArray& object, const char* key)
{
    const qsizetype at = object.indexOf(key);
    if (at < 0)
        return {};
    qsizetype start = at + qsizetype(qstrlen(key));
    while (start < object.size() && object.at(start) == ' ')
        ++start;
    if (start >= object.size() || object.at(start) != '/')
        return {};
    qsizetype end = ++start;
    while (end < object.size() && !std::isspace(static_cast<unsigned char>(object.at(end))) && object.at(end) != '/'
           && object.at(end) != '>')
        ++end;
    return object.mid(start, end - start);
}

// The decoded data of a font file object (deflated, with /Length1 its size).
QByteArray fontFileData(const QByteArray& object)
{
    const qsizetype start = object.indexOf("stream\n");
    const qsizetype end = object.lastIndexOf("endstream");
    if (start < 0 || end < start)
        return {};
    QByteArray data = object.mid(start + 7, end - start - 7);
    if (!object.contains("/FlateDecode"))
        return data;
    const int size = referenceAfter(object, "/Length1");
    if (size <= 0 || size > 64 * 1024 * 1024)
        return {};
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(size), framed.data());
    return qUncompress(framed + data);
}

// Every glyph's data of a TrueType font's glyf table, by glyph index.
QList<QByteArray> glyphData(const QByteArray& glyf, const QByteArray& loca, const QByteArray& head, int count)
{
    QList<QByteArray> glyphs;
    if (head.size() < 54 || count <= 0)
        return glyphs;
    const bool longOffsets = qFromBigEndian<qint16>(head.constData() + 50) != 0;
    const auto offset = [&](int i) -> qint64 {
        if (longOffsets)
            return (i + 1) * 4 <= loca.size() ? qint64(qFromBigEndian<quint32>(loca.constData() + i * 4)) : -1;
        return (i + 1) * 2 <= loca.size() ? qint64(qFromBigEndian<quint16>(loca.constData() + i * 2)) * 2 : -1;
    };
    for (int i = 0; i < count; ++i) {
        const qint64 from = offset(i);
        const qint64 to = offset(i + 1);
        glyphs << (from >= 0 && to >= from && to <= glyf.size() ? glyf.mid(from, to - from) : QByteArray());
    }
    return glyphs;
}

// A glyph's outline box and contour count, in units of an em of 1.
struct GlyphShape {
    int contours = 0;
    QRectF box; // x to the right, y up
};

// The subset's glyph header: contours, then xMin, yMin, xMax, yMax.
GlyphShape subsetShape(const QByteArray& glyph, double unitsPerEm)
{
    GlyphShape shape;
    if (glyph.size() < 10 || unitsPerEm <= 0)
        return shape;
    const auto value = [&](int at) { return qFromBigEndian<qint16>(glyph.constData() + at) / unitsPerEm; };
    shape.contours = qFromBigEndian<qint16>(glyph.constData());
    shape.box = QRectF(QPointF(value(2), value(4)), QPointF(value(6), value(8)));
    return shape;
}

// How far apart two glyph boxes are, in ems; infinite for another number
// of contours.
double shapeDistance(const GlyphShape& a, const GlyphShape& b)
{
    if (a.contours != b.contours)
        return std::numeric_limits<double>::infinity();
    return std::max({qAbs(a.box.left() - b.box.left()), qAbs(a.box.top() - b.box.top()),
                     qAbs(a.box.right() - b.box.right()), qAbs(a.box.bottom() - b.box.bottom())});
}

// The tables of an sfnt font file by tag.
QHash<QByteArray, QByteArray> fontTables(const QByteArray& font)
{
    QHash<QByteArray, QByteArray> tables;
    if (font.size() < 12)
        return tables;
    const int count = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < count && 12 + (i + 1) * 16 <= font.size(); ++i) {
        const char* entry = font.constData() + 12 + i * 16;
        const quint32 offset = qFromBigEndian<quint32>(entry + 8);
        const quint32 length = qFromBigEndian<quint32>(entry + 12);
        if (qint64(offset) + length <= font.size())
            tables.insert(QByteArray(entry, 4), font.mid(offset, length));
    }
    return tables;
}

struct SupplementaryGlyph {
    GlyphShape shape;
    uint code = 0; // the lowest supplementary code point drawn with it
};

// The glyphs an installed font draws supplementary characters with, for
// the font that a PDF names ("DejaVuSans-Bold").
QList<SupplementaryGlyph> supplementaryGlyphs(const QByteArray& baseFont)
{
    QList<SupplementaryGlyph> found;
    QByteArray name = baseFont.mid(baseFont.indexOf('+') + 1);
    const QByteArray style = name.contains('-') ? name.mid(name.indexOf('-') + 1).toLower() : QByteArray();
    name = name.left(name.indexOf('-') < 0 ? name.size() : name.indexOf('-'));
    QString family;
    for (const QString& candidate : QFontDatabase::families())
        if (QString(candidate).remove(QLatin1Char(' ')).toLatin1() == name)
            family = candidate;
    if (family.isEmpty())
        return found;
    QFont font(family);
    font.setBold(style.contains("bold"));
    font.setItalic(style.contains("italic") || style.contains("oblique"));
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.unitsPerEm() <= 0)
        return found;
    raw.setPixelSize(raw.unitsPerEm());
    const double em = raw.unitsPerEm();
    QString chars;
    for (uint code = 0x10000; code < 0x40000; ++code) {
        chars += QChar(QChar::highSurrogate(code));
        chars += QChar(QChar::lowSurrogate(code));
    }
    const QList<quint32> indexes = raw.glyphIndexesForString(chars);
    QSet<quint32> seen;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const quint32 glyph = indexes[i];
        if (glyph == 0 || seen.contains(glyph))
            continue;
        seen.insert(glyph);
        SupplementaryGlyph entry;
        entry.code = 0x10000 + uint(i);
        const QRectF box = raw.boundingRect(glyph);
        entry.shape.box = QRectF(QPointF(box.left() / em, -box.bottom() / em), QPointF(box.right() / em, -box.top() / em));
        const QPainterPath path = raw.pathForGlyph(glyph);
        for (int e = 0; e < path.elementCount(); ++e)
            entry.shape.contours += path.elementAt(e).isMoveTo() ? 1 : 0;
        found << entry;
    }
    return found;
}

// The CIDs a ToUnicode map gives a target (its bfchar codes and ranges).
QList<bool> mappedCids(const QByteArray& cmap, int count)
{
    QList<bool> mapped(count, false);
    const auto mark = [&](uint from, uint to) {
        for (uint cid = from; cid <= to && cid < uint(count); ++cid)
            mapped[cid] = true;
    };
    const auto eachLine = [&](const char* begin, const char* end, int minimum) {
        for (qsizetype start = cmap.indexOf(begin); start >= 0; start = cmap.indexOf(begin, start + 1)) {
            const qsizetype stop = cmap.indexOf(end, start);
            if (stop < 0)
                return;
            for (const QByteArray& line : cmap.mid(start, stop - start).split('\n')) {
                const QList<QByteArray> codes = hexStrings(line);
                if (codes.size() >= minimum)
                    mark(codes[0].toUInt(nullptr, 16), codes[minimum - 2].toUInt(nullptr, 16));
            }
            start = stop;
        }
    };
    eachLine("beginbfchar", "endbfchar", 2);
    eachLine("beginbfrange", "endbfrange", 3);
    return mapped;
}

// The lines to add to a font's ToUnicode map for its unmapped glyphs that
// draw supplementary characters, as "<cid> <high low>".
QList<QByteArray> supplementaryLines(const QByteArray& pdf, const QByteArray& type0, const QByteArray& cmap,
                                     QHash<QByteArray, QList<SupplementaryGlyph>>& cache)
{
    QList<QByteArray> lines;
    const QByteArray descendant = objectText(pdf, referenceAfter(type0, "/DescendantFonts"));
    const QByteArray descriptor = objectText(pdf, referenceAfter(descendant, "/FontDescriptor"));
    const int fileNumber = referenceAfter(descriptor, "/FontFile2");
    if (!descendant.contains("/CIDToGIDMap /Identity") || fileNumber == 0)
        return lines;
    // Qt lists every glyph's width from CID 0 on: a map that covers them
    // all needs no font file read.
    const qsizetype widthsKey = descendant.indexOf("/W");
    const qsizetype widths = descendant.indexOf('[', descendant.indexOf('[', widthsKey) + 1);
    const qsizetype widthsEnd = descendant.indexOf(']', widths);
    const int listed = widthsKey < 0 || widths < 0 || widthsEnd < 0
                           ? 0
                           : int(descendant.mid(widths + 1, widthsEnd - widths - 1).simplified().split(' ').size());
    if (listed > 0 && !mappedCids(cmap, listed).contains(false))
        return lines;
    const QHash<QByteArray, QByteArray> tables = fontTables(fontFileData(objectText(pdf, fileNumber)));
    const QByteArray maxp = tables.value("maxp");
    const int count = maxp.size() >= 6 ? qFromBigEndian<quint16>(maxp.constData() + 4) : 0;
    const QList<bool> mapped = mappedCids(cmap, count);
    if (!mapped.contains(false))
        return lines;
    const QByteArray baseFont = nameAfter(type0, "/BaseFont");
    if (!cache.contains(baseFont))
        cache.insert(baseFont, supplementaryGlyphs(baseFont));
    const QList<SupplementaryGlyph>& known = cache[baseFont];
    const QByteArray head = tables.value("head");
    const double unitsPerEm = head.size() >= 20 ? qFromBigEndian<quint16>(head.constData() + 18) : 0;
    const QList<QByteArray> glyphs = glyphData(tables.value("glyf"), tables.value("loca"), head, count);
    for (int cid = 1; cid < count && cid < glyphs.size(); ++cid) {
        if (mapped[cid] || glyphs[cid].isEmpty())
            continue;
        // Qt writes the subset's outlines anew from the glyph's path, so
        // the glyph is known by its box and contours (within the subset's
        // rounding); of glyphs that look alike, the lowest code point wins.
        constexpr double kTolerance = 0.003;
        const GlyphShape shape = subsetShape(glyphs[cid], unitsPerEm);
        const SupplementaryGlyph* match = nullptr;
        double best = kTolerance;
        for (const SupplementaryGlyph& candidate : known) {
            const double distance = shapeDistance(shape, candidate.shape);
            if (distance < best || (!match && distance <= best)) {
                best = distance;
                match = &candidate;
            }
        }
        if (!match)
            continue;
        const char32_t code = match->code;
        const QString text = QString::fromUcs4(&code, 1);
        lines << bracketed(QByteArray::number(cid, 16).rightJustified(4, '0').toUpper()) + ' ' + bracketed(hexOf(text));
    }
    return lines;
}

// For each ToUnicode map (by object number), the lines to add.
QHash<int, QList<QByteArray>> supplementaryMappings(const QByteArray& pdf)
{
    QHash<int, QList<QByteArray>> added;
    QHash<QByteArray, QList<SupplementaryGlyph>> cache;
    for (qsizetype at = pdf.indexOf("/Subtype /Type0"); at >= 0; at = pdf.indexOf("/Subtype /Type0", at + 1)) {
        const qsizetype objectStart = pdf.lastIndexOf(" 0 obj", at);
        const qsizetype objectEnd = pdf.indexOf("endobj", at);
        if (objectStart < 0 || objectEnd < 0)
            break;
        const QByteArray type0 = pdf.mid(objectStart, objectEnd - objectStart);
        const int cmapNumber = referenceAfter(type0, "/ToUnicode");
        const QByteArray cmap = objectText(pdf, cmapNumber);
        if (cmapNumber == 0 || !cmap.contains("endcmap"))
            continue;
        const QList<QByteArray> lines = supplementaryLines(pdf, type0, cmap, cache);
        if (!lines.isEmpty())
            added.insert(cmapNumber, lines);
    }
    return added;
}

// The number of the object that holds byte `at`.
int objectNumberAt(const QByteArray& pdf, qsizetype at)
{
    const qsizetype keyword = pdf.lastIndexOf(" 0 obj", at);
    if (keyword < 0)
        return 0;
    qsizetype start = keyword;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(pdf.at(start - 1))))
        --start;
    return pdf.mid(start, keyword - start).toInt();
}

QByteArray withSupplementaryLines(const QByteArray& cmap, const QList<QByteArray>& lines)
{
    const qsizetype end = cmap.lastIndexOf("endcmap");
    if (end < 0 || lines.isEmpty())
        return cmap;
    QByteArray section;
    // A map section holds at most 100 entries.
    for (qsizetype first = 0; first < lines.size(); first += 100) {
        const QList<QByteArray> part = lines.mid(first, 100);
        section += QByteArray::number(part.size()) + " beginbfchar\n" + part.join('\n') + "\nendbfchar\n";
    }
    return cmap.left(end) + section + cmap.mid(end);
}

// The ToUnicode maps, each the body of a stream whose dictionary states its
// length directly, as Qt writes them.
QList<Edit> mappingEdits(const QByteArray& pdf)
{
    QList<Edit> edits;
    const QHash<int, QList<QByteArray>> supplementary = supplementaryMappings(pdf);
    for (qsizetype cmap = pdf.indexOf("begincmap"); cmap >= 0; cmap = pdf.indexOf("begincmap", cmap + 1)) {
        const qsizetype keyword = pdf.lastIndexOf("stream\n", cmap);
        const qsizetype lengthKey = pdf.lastIndexOf("/Length ", keyword);
        const qsizetype bodyEnd = pdf.indexOf("endstream", cmap);
        if (keyword < 0 || lengthKey < 0 || bodyEnd < 0)
            break;
        const qsizetype lengthAt = lengthKey + 8;
        qsizetype lengthEnd = lengthAt;
        while (lengthEnd < keyword && std::isdigit(static_cast<unsigned char>(pdf.at(lengthEnd))))
            ++lengthEnd;
        bool ok = false;
        const qsizetype length = pdf.mid(lengthAt, lengthEnd - lengthAt).toLongLong(&ok);
        const qsizetype body = keyword + 7;
        if (!ok || length <= 0 || body + length > bodyEnd)
            break;
        const QByteArray text = pdf.mid(body, length);
        QByteArray plain = rewrittenSections(text, "beginbfrange", "endbfrange", rewrittenRangeLine);
        plain = rewrittenSections(plain, "beginbfchar", "endbfchar", rewrittenCharLine);
        plain = withSupplementaryLines(plain, supplementary.value(objectNumberAt(pdf, cmap)));
        if (plain != text) {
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
