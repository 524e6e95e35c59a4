/*
 * Reads UTF-8 XML in one forward pass and hands out tags and text as views into the source. It
 * accepts only a strict, simple form of XML and gives up at anything else, which is left to
 * QXmlStreamReader. The constructor checks the input and its declaration; next() and elementText()
 * then both pull from readToken(), which moves p past one construct after another. The list "open"
 * holds the names of unclosed elements, and its size ties namespace declarations to their element.
 * Values are decoded only when attribute() or elementText() asks for them.
 */
#include "ooxml/plain_xml_scanner.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace {

bool isSpace(char c)
{
    // XML's white space is exactly these four characters; std::isspace would also accept vertical
    // tab and form feed.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names are read in ASCII only; a part with other names goes to
// QXmlStreamReader, which knows XML's full name rules.
bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
              });
}

// Characters XML 1.0 forbids even as raw bytes: controls other than TAB, LF
// and CR, and U+FFFE / U+FFFF. Malformed UTF-8 is checked separately.
bool holdsForbiddenCharacters(const char* p, const char* end)
{
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(p[0]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return true;
        // U+FFFE is EF BF BE and U+FFFF is EF BF BF in UTF-8; masking the third byte with 0xFE
        // maps both to BE, so one comparison finds either.
        if (c == 0xEF && end - p >= 3 && static_cast<unsigned char>(p[1]) == 0xBF
            && (static_cast<unsigned char>(p[2]) & 0xFE) == 0xBE)
            return true;
    }
    return false;
}

bool isXmlCharacter(uint32_t cp)
{
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD)
           || (cp >= 0x10000 && cp <= 0x10FFFF);
}

void appendUtf8(std::string& out, uint32_t cp)
{
    // Nothing is checked here, so the code point must have passed isXmlCharacter(). U+20AC takes
    // the three-byte branch: 0x20AC >> 12 is 2, giving E2, the middle six bits give 82 and the low
    // six give AC.
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// Decodes "#65;" / "#x41;" style references (the text after "&#" up to ";").
bool characterReference(std::string_view digits, uint32_t& cp)
{
    int base = 10;
    if (!digits.empty() && digits.front() == 'x') {
        base = 16;
        digits.remove_prefix(1);
    }
    // Eight digits are the most that fit into 32 bits in base 16 (FFFFFFFF), so the sum below
    // cannot overflow; "x41" gives 4 * 16 + 1 = 65. Longer references are refused even if they
    // only have leading zeros.
    if (digits.empty() || digits.size() > 8)
        return false;
    cp = 0;
    for (const char c : digits) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return false;
        cp = cp * uint32_t(base) + uint32_t(v);
    }
    return isXmlCharacter(cp);
}

// Reads one `name="value"` (or single-quoted) pair at q; false when there
// is none.
bool readPair(const char*& q, const char* end, std::string_view& name, std::string_view& value)
{
    const char* nameStart = q;
    while (q < end && isNameChar(static_cast<unsigned char>(*q)))
        ++q;
    name = std::string_view(nameStart, size_t(q - nameStart));
    while (q < end && isSpace(*q))
        ++q;
    if (name.empty() || q == end || *q != '=')
        return false;
    ++q;
    while (q < end && isSpace(*q))
        ++q;
    if (q == end || (*q != '"' && *q != '\''))
        return false;
    const char quote = *q++;
    const char* valueStart = q;
    // Everything up to the matching quote is the value, including the other kind of quote and ">".
    // Without a match q becomes null, so a caller must not use it after false.
    q = static_cast<const char*>(std::memchr(q, quote, size_t(end - q)));
    if (!q)
        return false;
    value = std::string_view(valueStart, size_t(q - valueStart));
    ++q;
    return true;
}

// Skips the XML declaration, when the document has one. False unless it is
// version 1.0, UTF-8 or no encoding, standalone yes or no, in this order.
bool readDeclaration(const char*& p, const char* end)
{
    static constexpr std::string_view open = "<?xml";
    // The space after "<?xml" is part of the test: "<?xml-stylesheet" starts a processing
    // instruction, so p stays where it is and readToken() meets it later.
    if (size_t(end - p) < open.size() + 1 || std::string_view(p, open.size()) != open || !isSpace(p[open.size()]))
        return true;
    const char* q = p + open.size();
    int pairs = 0;
    std::string_view last;
    for (;;) {
        const char* before = q;
        while (q < end && isSpace(*q))
            ++q;
        if (end - q >= 2 && q[0] == '?' && q[1] == '>') {
            p = q + 2;
            return pairs > 0;
        }
        std::string_view name, value;
        if (q == before || !readPair(q, end, name, value))
            return false;
        // The order is enforced through "last": version must come first, encoding only directly
        // after it, and standalone once at the end, since neither encoding nor a second standalone
        // fits behind it.
        const bool fits = pairs == 0 ? name == "version" && value == "1.0"
                          : name == "encoding" ? last == "version" && equalsIgnoringCase(value, "utf-8")
                          : name == "standalone" ? last != "standalone" && (value == "yes" || value == "no")
                                                 : false;
        if (!fits)
            return false;
        last = name;
        ++pairs;
    }
}

} // namespace

PlainXmlScanner::PlainXmlScanner(const QByteArray& source)
    : bytes(source), p(bytes.constData()), end(bytes.constData() + bytes.size())
{
    // The whole input is checked once here, which lets the token readers and decoders pass raw
    // bytes on without testing them again.
    if (!QByteArrayView(bytes).isValidUtf8() || holdsForbiddenCharacters(p, end)) {
        giveUp();
        return;
    }
    if (end - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    if (!readDeclaration(p, end))
        giveUp();
}

// Text is skipped, so a caller that wants an element's content must call elementText() right after
// its Start. Done comes both at the proper end and after giving up, so by itself it does not show
// that the document was read completely.
PlainXmlScanner::Event PlainXmlScanner::next()
{
    for (;;) {
        switch (readToken()) {
        case Token::Start: return Event::Start;
        case Token::End: return Event::End;
        case Token::Text: continue;
        case Token::Done: return Event::Done;
        }
    }
}

// Searches the attributes of the latest start tag by their name as written, prefix included.
// elementText() replaces them when it passes a child element, so read attributes before the text.
// An absent name gives an empty string.
QString PlainXmlScanner::attribute(std::string_view name) const
{
    for (const Attribute& a : attributes) {
        if (a.name != name)
            continue;
        if (a.value.find_first_of("&\t\n\r") == std::string_view::npos)
            return QString::fromUtf8(a.value.data(), qsizetype(a.value.size()));
        std::string decoded;
        decodeInto(a.value, true, decoded);
        return QString::fromUtf8(decoded.data(), qsizetype(decoded.size()));
    }
    return {};
}

// Call it right after Start: it consumes everything up to that element's end, so next() will not
// report that End. Text inside child elements is joined in, in document order.
QString PlainXmlScanner::elementText()
{
    if (pendingEnd) {
        readToken(); // the empty element's end
        return {};
    }
    // The element itself is already counted. At depth 2 a child raises the size to 3 and its end
    // brings back 2; only the element's own end gives 1, which is below depth.
    const size_t depth = open.size();
    std::string collected;
    bool plain = true; // one raw text run without references: decoded in place
    std::string_view only;
    int runs = 0;
    for (;;) {
        const Token token = readToken();
        // Done inside an open element means the scanner gave up, so the text gathered so far is
        // dropped rather than returned cut short.
        if (token == Token::Done)
            return {};
        if (token == Token::End && open.size() < depth)
            break;
        if (token != Token::Text)
            continue;
        ++runs;
        // Comments and children split text into runs: for "a<!--x-->b" the first run stays a view,
        // and the second copies it to "collected" before adding "b". "a&amp;b" is one run but goes
        // straight to "collected", because it needs decoding.
        if (runs == 1 && !textIsCdata && text.find_first_of("&\r") == std::string_view::npos) {
            only = text;
            continue;
        }
        if (plain) {
            collected.assign(only.data(), only.size());
            plain = false;
        }
        appendText(collected);
    }
    if (plain)
        return QString::fromUtf8(only.data(), qsizetype(only.size()));
    return QString::fromUtf8(collected.data(), qsizetype(collected.size()));
}

void PlainXmlScanner::appendText(std::string& out) const
{
    // A "&" has no special meaning in CDATA, so only line ends change: CR LF and a lone CR each
    // become one LF.
    if (textIsCdata) {
        // Line ends are normalised inside CDATA too.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r') {
                out.push_back(text[i]);
            } else {
                out.push_back('\n');
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            }
        }
        return;
    }
    decodeInto(text, false, out);
}

void PlainXmlScanner::decodeInto(std::string_view raw, bool attributeValue, std::string& out) const
{
    // Decoding never lengthens the text, so raw.size() is room enough. The input must have passed
    // referencesValid(): only then does each "&" have its ";" and a known entity. Output is not
    // scanned again, so "&amp;lt;" gives "&lt;".
    out.reserve(out.size() + raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '&') {
            const size_t semicolon = raw.find(';', i);
            const std::string_view entity = raw.substr(i + 1, semicolon - i - 1);
            uint32_t cp = 0;
            if (entity == "lt")
                out.push_back('<');
            else if (entity == "gt")
                out.push_back('>');
            else if (entity == "amp")
                out.push_back('&');
            else if (entity == "quot")
                out.push_back('"');
            else if (entity == "apos")
                out.push_back('\'');
            else if (characterReference(entity.substr(1), cp))
                appendUtf8(out, cp);
            i = semicolon; // references were checked when the token was read
        } else if (c == '\r') {
            // CR LF counts as one line end and gives a single character. Characters written as
            // references bypass this step, so "&#10;" in an attribute stays a line feed while a
            // raw one becomes a space.
            out.push_back(attributeValue ? ' ' : '\n');
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
        } else if (attributeValue && (c == '\n' || c == '\t')) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
}

namespace {

// Checks every reference in a text or attribute value; false at one that
// is not a predefined entity or a valid character reference.
bool referencesValid(std::string_view raw)
{
    for (size_t i = raw.find('&'); i != std::string_view::npos; i = raw.find('&', i + 1)) {
        const size_t semicolon = raw.find(';', i);
        if (semicolon == std::string_view::npos)
            return false;
        const std::string_view entity = raw.substr(i + 1, semicolon - i - 1);
        uint32_t cp = 0;
        if (entity == "lt" || entity == "gt" || entity == "amp" || entity == "quot" || entity == "apos")
            continue;
        if (entity.size() < 2 || entity.front() != '#' || !characterReference(entity.substr(1), cp))
            return false;
    }
    return true;
}

} // namespace

PlainXmlScanner::Token PlainXmlScanner::readToken()
{
    if (gaveUp)
        return Token::Done;
    // An empty element such as "<a/>" was reported as Start; its End is produced here without
    // reading any bytes, and the names still stand from the start tag.
    if (pendingEnd) {
        pendingEnd = false;
        closeElement();
        return Token::End;
    }
    // Comments, processing instructions and white space outside the root yield no token, so the
    // loop goes on to the next construct.
    for (;;) {
        if (p == end) {
            if (!rootSeen || !open.empty())
                giveUp(); // no root, or a part cut off: QXmlStreamReader's to tell
            return Token::Done;
        }
        bool ok = true;
        if (*p != '<') {
            ok = readText();
            if (ok && !open.empty())
                return Token::Text;
        } else if (end - p >= 2 && p[1] == '/') {
            ok = readEndTag();
            if (ok)
                return Token::End;
        } else if (end - p >= 2 && p[1] == '?') {
            ok = readProcessingInstruction();
        } else if (end - p >= 2 && p[1] == '!') {
            ok = readMarkupDeclaration();
            if (ok && textIsCdata)
                return Token::Text;
        } else {
            ok = readStartTag();
            if (ok)
                return Token::Start;
        }
        if (!ok) {
            giveUp();
            return Token::Done;
        }
    }
}

bool PlainXmlScanner::readText()
{
    const char* start = p;
    p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
    if (!p)
        p = end;
    text = std::string_view(start, size_t(p - start));
    textIsCdata = false;
    if (open.empty())
        return std::all_of(text.begin(), text.end(), isSpace); // only space outside the root
    // XML forbids "]]>" in ordinary text. The references are checked now because decodeInto() may
    // run later and cannot report a bad one.
    return text.find("]]>") == std::string_view::npos && referencesValid(text);
}

bool PlainXmlScanner::readMarkupDeclaration()
{
    static constexpr std::string_view comment = "<!--";
    static constexpr std::string_view cdata = "<![CDATA[";
    const std::string_view rest(p, size_t(end - p));
    // Reset first, because readToken() takes a true flag after this call as a CDATA token; one
    // left over from earlier text would turn a comment into text.
    textIsCdata = false;
    if (rest.substr(0, comment.size()) == comment) {
        // The first "--" after the opening must belong to "-->". For "<!---->" close is 4 and p
        // moves by 7.
        const size_t close = rest.find("--", comment.size());
        if (close == std::string_view::npos || close + 2 >= rest.size() || rest[close + 2] != '>')
            return false; // "--" inside a comment, or no end
        p += close + 3;
        return true;
    }
    if (rest.substr(0, cdata.size()) == cdata && !open.empty()) {
        const size_t close = rest.find("]]>", cdata.size());
        if (close == std::string_view::npos)
            return false;
        text = rest.substr(cdata.size(), close - cdata.size());
        textIsCdata = true;
        p += close + 3;
        return true;
    }
    return false; // a DOCTYPE or anything else
}

bool PlainXmlScanner::readProcessingInstruction()
{
    const std::string_view rest(p + 2, size_t(end - p - 2));
    size_t n = 0;
    while (n < rest.size() && isNameChar(static_cast<unsigned char>(rest[n])))
        ++n;
    const std::string_view target = rest.substr(0, n);
    if (n == 0 || equalsIgnoringCase(target, "xml") || target.find(':') != std::string_view::npos)
        return false; // a declaration that is not at the start
    const size_t close = rest.find("?>", n);
    // When close equals n the target has no data, as in "<?a?>"; otherwise white space must part
    // the two. For "<?a b?>" n is 1, close is 3 and p moves by 7.
    if (close == std::string_view::npos || (close > n && !isSpace(rest[n])))
        return false;
    p += 2 + close + 2;
    return true;
}

void PlainXmlScanner::closeElement()
{
    open.pop_back();
    // Must follow the pop: a declaration made at depth 2 goes once the size is 1. Depths never
    // fall along the list, so testing its back is enough.
    while (!declarations.empty() && declarations.back().depth > open.size())
        declarations.pop_back();
}

bool PlainXmlScanner::readEndTag()
{
    const char* start = p + 2;
    const char* q = start;
    while (q < end && isNameChar(static_cast<unsigned char>(*q)))
        ++q;
    const std::string_view name(start, size_t(q - start));
    while (q < end && isSpace(*q))
        ++q;
    // An end tag must name the innermost open element exactly; the test for an empty list also
    // guarantees closeElement() something to pop.
    if (q == end || *q != '>' || open.empty() || open.back() != name)
        return false;
    p = q + 1;
    closeElement();
    qualifiedName = name;
    const size_t colon = name.find(':');
    localName = colon == std::string_view::npos ? name : name.substr(colon + 1);
    return true;
}

bool PlainXmlScanner::readStartTag()
{
    if (open.empty() && rootSeen)
        return false; // a second root
    const char* q = p + 1;
    if (q == end || !isNameStart(static_cast<unsigned char>(*q)))
        return false;
    const char* nameStart = q;
    while (q < end && isNameChar(static_cast<unsigned char>(*q)))
        ++q;
    const std::string_view name(nameStart, size_t(q - nameStart));
    attributes.clear();
    bool empty = false;
    for (;;) {
        const char* before = q;
        while (q < end && isSpace(*q))
            ++q;
        if (q == end)
            return false;
        if (*q == '>') {
            ++q;
            break;
        }
        if (*q == '/') {
            if (end - q < 2 || q[1] != '>')
                return false;
            q += 2;
            empty = true;
            break;
        }
        // An attribute needs white space before it, so a="1"b="2" is refused.
        if (q == before || !isNameStart(static_cast<unsigned char>(*q)))
            return false;
        std::string_view attrName, value;
        if (!readPair(q, end, attrName, value))
            return false;
        if (value.find('<') != std::string_view::npos || !referencesValid(value))
            return false;
        for (const Attribute& a : attributes)
            if (a.name == attrName)
                return false; // an attribute given twice
        attributes.push_back({attrName, value});
    }
    // Pushed before checkNamespaces(), which records declarations under the new size so that
    // closeElement() drops them together with this element.
    open.push_back(name);
    rootSeen = true;
    qualifiedName = name;
    const size_t colon = name.find(':');
    localName = colon == std::string_view::npos ? name : name.substr(colon + 1);
    if (!checkNamespaces())
        return false;
    p = q;
    pendingEnd = empty;
    return true;
}

bool PlainXmlScanner::checkNamespaces()
{
    // Declarations are collected before any prefix is tested, since a tag may use a prefix ahead
    // of declaring it, as its own name does in "<a:b xmlns:a="u">".
    for (const Attribute& a : attributes) {
        if (a.name.substr(0, 6) != "xmlns:")
            continue;
        const std::string_view prefix = a.name.substr(6);
        if (prefix.empty() || prefix.find(':') != std::string_view::npos || a.value.empty() || prefix == "xmlns"
            || prefix == "xml")
            return false; // QXmlStreamReader calls these illegal
        declarations.push_back({prefix, open.size()});
    }
    if (!prefixDeclared(qualifiedName))
        return false;
    for (const Attribute& a : attributes)
        if (a.name.substr(0, 6) != "xmlns:" && a.name != "xmlns" && !prefixDeclared(a.name))
            return false;
    return true;
}

bool PlainXmlScanner::prefixDeclared(std::string_view name) const
{
    // A name without a colon passes whether or not a default namespace is set. With a colon, both
    // sides must be non-empty and no second colon may follow; "xml" is bound by the namespace
    // standard and needs no declaration.
    const size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return true;
    const std::string_view prefix = name.substr(0, colon);
    const std::string_view local = name.substr(colon + 1);
    if (prefix.empty() || local.empty() || local.find(':') != std::string_view::npos)
        return false;
    if (prefix == "xml")
        return true;
    return std::any_of(declarations.begin(), declarations.end(),
                       [&](const Declaration& d) { return d.prefix == prefix; });
}
