#pragma once

#include "ooxml/xml_text_sink.h"

#include <QString>

#include <functional>
#include <string>

// The Word package the Office-to-Word converters write: document
// properties, "word/document.xml" and its "word/styles.xml". False when any
// part or the commit fails; then no file appears at `output`.
bool writeWordPackage(const char* tag, const QString& output, const char* title, const char* stylesXml,
                      const std::string& documentXml);
// The same with "word/document.xml" written by `buildDocument` as it goes.
bool writeWordPackage(const char* tag, const QString& output, const char* title, const char* stylesXml,
                      const std::function<void(XmlTextSink&)>& buildDocument);

// The styles of the PowerPoint to Word document (Heading1, Heading2,
// SlideSeparator) and of the Excel to Word document (Heading1, Heading2,
// TableGrid).
extern const char* const kSlidesToDocxStylesXml;
extern const char* const kSheetsToDocxStylesXml;
