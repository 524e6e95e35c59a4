/*
 * Writes a .docx package from a style sheet and a document body, and holds the two style sheets
 * the converters pass in. Both overloads end in the streaming one, which opens the package, adds
 * and links the parts, lets the callback fill the body, then commits. The style sheets are
 * assembled at compile time from macros that expand to adjacent string literals.
 */
#include "office/word_package_output.h"

#include "office/office_package_output.h"
#include "ooxml/ooxml_names.h"


// Leaves w:styles open, so each constant built on it must end with the closing tag. Sizes are in
// half-points: 21 is 10.5 pt.
#define KM_WORD_STYLES_OPENING                                                                                     \
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"                                                                 \
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"                         \
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"SimSun\" w:hAnsi=\"SimSun\" w:eastAsia=\"SimSun\"/>" \
    "<w:sz w:val=\"21\"/></w:rPr></w:rPrDefault></w:docDefaults>"
// Arguments must be string literals, or the pieces would not join. Spacing is in twips (before 200
// is 10 pt), and level counts from 0, so Heading2 passes 1.
#define KM_HEADING_STYLE(id, name, before, after, level, runProperties)                                            \
    "<w:style w:type=\"paragraph\" w:styleId=\"" id "\"><w:name w:val=\"" name "\"/><w:pPr><w:spacing w:before=\"" \
    before "\" w:after=\"" after "\"/><w:outlineLvl w:val=\"" level "\"/></w:pPr><w:rPr>" runProperties            \
    "</w:rPr></w:style>"
#define KM_HEADING2 KM_HEADING_STYLE("Heading2", "heading 2", "200", "80", "1", "<w:b/><w:sz w:val=\"26\"/><w:szCs w:val=\"26\"/>")
#define KM_BORDER(side) "<w:" side " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"

const char* const kSlidesToDocxStylesXml =
    KM_WORD_STYLES_OPENING
    KM_HEADING_STYLE("Heading1", "heading 1", "360", "120", "0",
                     "<w:b/><w:color w:val=\"2F5496\"/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/>")
    KM_HEADING2
    "<w:style w:type=\"paragraph\" w:styleId=\"SlideSeparator\"><w:name w:val=\"Slide Separator\"/><w:pPr><w:pBdr>"
    "<w:bottom w:val=\"single\" w:sz=\"6\" w:space=\"1\" w:color=\"CCCCCC\"/></w:pBdr><w:spacing w:after=\"200\"/>"
    "</w:pPr></w:style></w:styles>\n";

// The sheet converter refers to Heading2 and TableGrid by styleId, so renaming one here means
// changing its XML too.
const char* const kSheetsToDocxStylesXml =
    KM_WORD_STYLES_OPENING
    KM_HEADING_STYLE("Heading1", "heading 1", "240", "120", "0", "<w:b/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/>")
    KM_HEADING2
    "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/><w:tblPr><w:tblBorders>"
    KM_BORDER("top") KM_BORDER("left") KM_BORDER("bottom") KM_BORDER("right") KM_BORDER("insideH")
    KM_BORDER("insideV") "</w:tblBorders></w:tblPr></w:style></w:styles>\n";

bool writeWordPackage(const char* tag, const QString& output, const char* title, const char* stylesXml,
                      const std::string& documentXml)
{
    // Capturing by reference is enough because the callback runs before this call returns.
    return writeWordPackage(tag, output, title, stylesXml, [&documentXml](XmlTextSink& sink) {
        sink.text = documentXml;
    });
}

bool writeWordPackage(const char* tag, const QString& output, const char* title, const char* stylesXml,
                      const std::function<void(XmlTextSink&)>& buildDocument)
{
    OfficePackageOutput package(tag);
    if (!package.open(output, title))
        return false;
    // Created before its content is written because the styles relationship needs this handle as
    // its source; a null source relates from the package itself.
    const opcPart document = package.createPart("word/document.xml", OoxmlNames::kCtWordDocument);
    package.relate(nullptr, "rIdDoc", "word/document.xml", OoxmlNames::kRelOfficeDocument);
    package.writePart("word/styles.xml", OoxmlNames::kCtWordStyles, stylesXml);
    package.relate(document, "rIdStyles", "word/styles.xml", OoxmlNames::kRelStyles);
    package.streamPart(document, buildDocument);
    // The steps since open are not checked one by one; this result alone decides success.
    return package.commit();
}
