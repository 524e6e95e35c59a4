#pragma once

#include "ooxml/office_package_build.h"
#include "ooxml/xml_text_sink.h"

#include <QString>

#include <functional>
#include <string>

// One Office package being written by an engine, on the package skeleton.
// Every step that fails makes the whole package fail, so that a document with a missing part is never
// committed; without a commit no file appears at the target.
class OfficePackageOutput {
public:
    // `tag` starts the log lines, such as "[DocxToXlsx]".
    explicit OfficePackageOutput(const char* tag);

    // Opens the writer on `output`, registers the "rels" and "xml" content
    // types and writes the document properties.
    bool open(const QString& output, const char* title);

    // Creates a part and writes its whole text.
    opcPart writePart(const char* name, const char* contentType, const std::string& text);
    // Creates a part whose text follows later through fillPart.
    opcPart createPart(const char* name, const char* contentType);
    void fillPart(opcPart part, const std::string& text);
    // Fills a created part with the text `build` writes into its sink, chunk
    // by chunk as it is produced.
    void streamPart(opcPart part, const std::function<void(XmlTextSink&)>& build);

    // A relationship from `source` (null: the package) to `target`.
    void relate(opcPart source, const char* id, const char* target, const char* type);

    // Commits when every step succeeded; false otherwise or when the commit fails.
    bool commit();

    opcContainer* container() const { return build.container(); }
    bool failed() const { return !ok; }

private:
    void fail(const char* what, const char* name);

    const char* tag;
    OfficePackageBuild build;
    bool ok = false;
};
