#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

// A fast pull scanner for the plain UTF-8 XML that Office writes into its
// parts: elements, attributes, text, CDATA, comments and processing
// instructions, the predefined entities and character references, and
// namespace prefixes checked against their declarations.
//
// It reads only documents it is sure of. At anything outside that subset or
// not well-formed (a DOCTYPE, another encoding, a tag that does not close, a
// truncated part, an undeclared entity or prefix...) it stops and sets
// `unsure()`; the caller then reads the part again with QXmlStreamReader,
// whose answer on such input is the one that counts. On every part it does
// read to the end, it reports the same elements, attributes and texts that
// QXmlStreamReader reports.
class PlainXmlScanner {
public:
    enum class Event { Start, End, Done };

    explicit PlainXmlScanner(const QByteArray& bytes);

    // The next start or end tag (an empty element gives both); Done at the
    // end of the document, and when the scanner gave up.
    Event next();

    // True when the scanner met something it does not read; what it
    // reported so far must then be thrown away.
    bool unsure() const { return gaveUp; }

    // The local name (prefix stripped) of the current tag.
    std::string_view name() const { return localName; }

    // At a start tag: the value of the attribute with this qualified name,
    // normalised as XML prescribes; empty when absent.
    QString attribute(std::string_view qualifiedName) const;

    // At a start tag: the text of the element and all its descendants, read
    // up to and including its end tag (which is not reported by next()).
    QString elementText();

private:
    enum class Token { Start, End, Text, Done };
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    struct Declaration {
        std::string_view prefix;
        size_t depth;
    };

    Token readToken();
    bool readStartTag();
    bool readEndTag();
    bool readMarkupDeclaration();
    bool readProcessingInstruction();
    bool readText();
    void closeElement();
    bool prefixDeclared(std::string_view qualifiedName) const;
    bool checkNamespaces();
    void giveUp() { gaveUp = true; }
    void decodeInto(std::string_view raw, bool attributeValue, std::string& out) const;
    void appendText(std::string& out) const;

    QByteArray bytes; // keeps the views below alive
    const char* p;
    const char* end;
    std::vector<std::string_view> open;      // open elements, qualified names
    std::vector<Declaration> declarations;   // namespace prefixes in scope
    std::vector<Attribute> attributes;       // of the current start tag
    std::string_view qualifiedName;
    std::string_view localName;
    std::string_view text;                   // raw text of the last Text token
    bool textIsCdata = false;
    bool pendingEnd = false;                 // an empty element's end is due
    bool rootSeen = false;
    bool gaveUp = false;
};
