/*
 * Builds a Word package in two stages: open writes the fixed parts and creates the main document
 * part, and commit fills that part once the body is known. Pictures are stored in between, since
 * their relationships hang on the main part. The order of calls is therefore open, pictures,
 * commit.
 */
#include "export/docx_package_build.h"

#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_writer.h"

namespace Varnethert {

// Keeps only the pointer, so the styles text must stay alive until open has written it.
DocxPackageBuild::DocxPackageBuild(const char* stylesXml) : m_build("[DocxConverter]"), m_stylesXml(stylesXml) {}

bool DocxPackageBuild::open(const QString& outputPath)
{
    if (!m_build.open(outputPath))
        return false;
    opcContainer* container = m_build.container();
    opcExtensionRegister(container, "rels", OoxmlNames::kCtRelationships);
    opcExtensionRegister(container, "xml", OoxmlNames::kCtXml);
    opcExtensionRegister(container, "png", OoxmlNames::kCtPng);
    writeCoreProperties(container, "PDF to DOCX", "Varneth");
    writeAppProperties(container, "Varneth");
    m_documentPart = opcPartCreate(container, "word/document.xml", OoxmlNames::kCtWordDocument, 0);
    opcRelationAdd(container, nullptr, "rIdDoc", "word/document.xml", OoxmlNames::kRelOfficeDocument);
    const opcPart stylesPart = opcPartCreate(container, "word/styles.xml", OoxmlNames::kCtWordStyles, 0);
    writePartBytes(container, stylesPart, std::string(m_stylesXml));
    opcRelationAdd(container, m_documentPart, "rIdStyles", "word/styles.xml", OoxmlNames::kRelStyles);
    // Made here because it needs the container and the main part, which do not exist at
    // construction.
    m_pictures.emplace(container, m_documentPart);
    return true;
}

bool DocxPackageBuild::commit(const std::string& documentXml)
{
    writePartBytes(m_build.container(), m_documentPart, documentXml);
    return m_build.commit();
}

} // namespace Varnethert
