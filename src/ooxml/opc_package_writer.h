#pragma once

#include "platform/opc/opc.h"

#include <QString>

#include <cstdint>
#include <string>

// Builds a new Office package in a private hidden file beside the target
// (".km_<pid>_<uuid>.tmp.zip", mode 0600) and renames it over the target only
// on commit (placeOutputFile), so a failed conversion never leaves a
// half-written package under the output name, a link at the output name is
// replaced rather than followed, and a stopped run keeps an existing file. The caller keeps the package library initialised (an
// OpcLibrarySession) from before open until after commit; OfficePackageBuild
// does both for a writer.
class OpcPackageWriter {
public:
    OpcPackageWriter() = default;
    ~OpcPackageWriter();
    OpcPackageWriter(const OpcPackageWriter&) = delete;
    OpcPackageWriter& operator=(const OpcPackageWriter&) = delete;

    // False with "写入容器已打开" on an open holder, "无法创建临时输出文件"
    // when the temporary package cannot be created. `error` may be null.
    bool open(const QString& target, QString* error = nullptr);

    // Finishes the package and moves it over the target. On any failure the
    // previous file at the target stays as it was.
    bool commit(QString* error = nullptr);

    QString targetPath;
    QString tempPath;
    opcContainer* container = nullptr;
    bool committed = false;
};

// "docProps/core.xml" with the title and creator (inserted unescaped), and
// the package relationship "rIdCore" to it.
void writeCoreProperties(opcContainer* container, const char* title, const char* creator);

// "docProps/app.xml" naming the application, and the package relationship
// "rIdApp" to it.
void writeAppProperties(opcContainer* container, const char* application);

// Writes a whole part through one deflated stream. False for a null part or
// when no stream could be opened.
bool writePartBytes(opcContainer* container, opcPart part, const char* bytes, uint32_t length);
bool writePartBytes(opcContainer* container, opcPart part, const std::string& text);
