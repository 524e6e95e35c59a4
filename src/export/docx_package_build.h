#pragma once

#include "export/docx_picture_parts.h"
#include "ooxml/office_package_build.h"

#include <QString>

#include <optional>
#include <string>

namespace Varnethert {

// A converted Word document on the Office package skeleton: open lays the
// parts every such document starts with (content types of relationships, XML
// and PNG, the document properties, the main document part and its styles);
// the writer then stores its pictures and hands the finished body to commit,
// which writes the main document part and moves the package into place.
class DocxPackageBuild {
public:
    explicit DocxPackageBuild(const char* stylesXml);

    bool open(const QString& outputPath);
    // Valid after a successful open.
    DocxPictureParts& pictures() { return *m_pictures; }
    bool commit(const std::string& documentXml);

private:
    OfficePackageBuild m_build;
    const char* m_stylesXml;
    opcPart m_documentPart = nullptr;
    std::optional<DocxPictureParts> m_pictures;
};

} // namespace Varnethert
