#pragma once

#include "conversion/office_convert_result.h"
#include "office/docx_document.h"

#include <QString>

#include <functional>

struct DocxToHtmlOptions {
    bool embedCss = true;
    bool keepFormatting = true; // style the runs of list items too
    QString title;              // empty: the input's complete base name
};

// Word to one self-contained HTML page. Stateless.
class DocxToHtmlConverter {
public:
    OfficeConvertResult convert(const QString& input, const QString& output, const DocxToHtmlOptions& options,
                                const std::function<void(int)>& progress) const;
};

QString htmlEscape(const QString& text);
QString buildHtml(const DocxDocument& document, const DocxToHtmlOptions& options);
QString runToHtml(const DocxRun& run, bool styled);
QString paragraphToHtml(const DocxParagraph& paragraph);
QString tableToHtml(const DocxTable& table);
