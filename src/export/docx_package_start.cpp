/*
 * Fills a new container with the fixed parts of a Word document and hands back its main document
 * part, still without content.
 */
#include "export/docx_package_start.h"

#include <string>

#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_writer.h"

namespace Varnethert {

opcPart startDocxPackage(opcContainer* container, const char* stylesXml)
{
    opcExtensionRegister(container, "rels", OoxmlNames::kCtRelationships);
    opcExtensionRegister(container, "xml", OoxmlNames::kCtXml);
    opcExtensionRegister(container, "png", OoxmlNames::kCtPng);
    writeCoreProperties(container, "PDF to DOCX", "Varneth");
    writeAppProperties(container, "Varneth");
    const opcPart documentPart = opcPartCreate(container, "word/document.xml", OoxmlNames::kCtWordDocument, 0);
    // A null source makes this a relationship of the package itself, the entry by which a reader
    // finds the main document.
    opcRelationAdd(container, nullptr, "rIdDoc", "word/document.xml", OoxmlNames::kRelOfficeDocument);
    const opcPart stylesPart = opcPartCreate(container, "word/styles.xml", OoxmlNames::kCtWordStyles, 0);
    writePartBytes(container, stylesPart, std::string(stylesXml));
    // Styles are related from the document part, so that part has to exist first.
    opcRelationAdd(container, documentPart, "rIdStyles", "word/styles.xml", OoxmlNames::kRelStyles);
    return documentPart;
}

} // namespace Varnethert
