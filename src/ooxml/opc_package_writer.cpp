/*
 * Builds an Office package in a temporary file, puts it under its target name only at the end, and
 * offers helpers that store whole parts in an open container. open() sets up the paths and the
 * container, callers write parts through that container, and commit() closes it and hands the file
 * to placeOutputFile(). A non-empty tempPath marks a file the destructor still has to delete, so
 * each path that parts with the file clears it. The two property writers store short XML texts
 * through writePartBytes().
 */
#include "ooxml/opc_package_writer.h"

#include "ooxml/ooxml_names.h"
#include "platform/files/hidden_temp_file.h"
#include "platform/files/output_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

void report(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("Varnethert", text);
}

} // namespace

OpcPackageWriter::~OpcPackageWriter()
{
    // An uncommitted build is dropped here; the container is closed first so that the library no
    // longer holds the file when it is removed.
    if (container) {
        opcContainerClose(container, OPC_CLOSE_NOW);
        container = nullptr;
    }
    if (!committed && !tempPath.isEmpty())
        QFile::remove(tempPath);
}

bool OpcPackageWriter::open(const QString& target, QString* error)
{
    if (container) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "写入容器已打开")));
        return false;
    }
    targetPath = target;
    committed = false;
    // The package is built beside its target under a private hidden name:
    // its content (perhaps decrypted) never lies in a shared folder, and the
    // commit is a rename within one file system.
    const QString folder = QFileInfo(targetPath).absolutePath();
    QDir().mkpath(folder);
    removeStaleTempFiles(folder);
    tempPath = createHiddenTempFile(folder, QStringLiteral(".tmp.zip"));
    if (tempPath.isEmpty()) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法创建临时输出文件")));
        return false;
    }
    // The library takes the path as bytes, so the name is tried in the local file name encoding
    // first and then, only where the bytes differ, in UTF-8.
    const QByteArray local = QFile::encodeName(tempPath);
    container = opcContainerOpen(local.constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
    if (!container) {
        const QByteArray utf8 = tempPath.toUtf8();
        if (utf8 != local)
            container = opcContainerOpen(utf8.constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
    }
    if (!container) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法创建临时输出文件")));
        QFile::remove(tempPath);
        tempPath.clear();
        return false;
    }
    return true;
}

bool OpcPackageWriter::commit(QString* error)
{
    if (!container) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "写入容器未打开")));
        return false;
    }
    // The result of closing decides whether the package may be used. The pointer is cleared at
    // once so that neither the destructor nor a second commit() closes the container again.
    const int closed = opcContainerClose(container, OPC_CLOSE_NOW);
    container = nullptr;
    if (closed != OPC_ERROR_NONE) {
        // The package is incomplete: never let it near the target.
        QFile::remove(tempPath);
        tempPath.clear();
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法写入输出文件：%1")).arg(targetPath));
        return false;
    }

    // Read before placement, which may change what lies at the target; it only picks the error
    // text. exists() follows links and is false for a dangling one, hence the separate isSymLink()
    // test.
    const bool targetExisted = QFileInfo::exists(targetPath) || QFileInfo(targetPath).isSymLink();
    QString why;
    const Placement placed = placeOutputFile(tempPath, targetPath, &why);
    // Cleared for every outcome, so the destructor leaves this name alone once placeOutputFile()
    // has had the file.
    tempPath.clear();
    if (placed == Placement::Placed) {
        committed = true;
        return true;
    }
    if (placed == Placement::KeptExisting)
        report(error, QStringLiteral("Stopped: the existing file stays, the partial package is discarded: ") + targetPath);
    else if (targetExisted)
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法覆盖已有文件：%1")).arg(targetPath));
    else
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法写入输出文件：%1")).arg(targetPath));
    return false;
}

void writeCoreProperties(opcContainer* container, const char* title, const char* creator)
{
    // A part that cannot be created ends the call without a report, and no relationship is added
    // either.
    opcPart part = opcPartCreate(container, "docProps/core.xml", OoxmlNames::kCtCoreProperties, 0);
    if (!part)
        return;
    char text[512];
    int length = std::snprintf(text, sizeof text,
                               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<cp:coreProperties xmlns:cp=\"%s\" xmlns:dc=\"%s\">"
                               "<dc:title>%s</dc:title><dc:creator>%s</dc:creator>"
                               "</cp:coreProperties>\n",
                               OoxmlNames::kNsCoreProperties, OoxmlNames::kNsDublinCore, title ? title : "",
                               creator ? creator : "");
    // A negative result means snprintf failed; without the reset, -1 would pass std::min and turn
    // into 4294967295 as uint32_t.
    if (length < 0)
        length = 0;
    writePartBytes(container, part, text, uint32_t(std::min<int>(length, int(sizeof text) - 1)));
    opcRelationAdd(container, nullptr, "rIdCore", "docProps/core.xml", OoxmlNames::kRelCoreProperties);
}

void writeAppProperties(opcContainer* container, const char* application)
{
    opcPart part = opcPartCreate(container, "docProps/app.xml", OoxmlNames::kCtExtendedProperties, 0);
    if (!part)
        return;
    char text[256];
    int length = std::snprintf(text, sizeof text,
                               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<Properties xmlns=\"%s\"><Application>%s</Application></Properties>\n",
                               OoxmlNames::kNsExtendedProperties, application ? application : "");
    if (length < 0)
        length = 0;
    writePartBytes(container, part, text, uint32_t(std::min<int>(length, int(sizeof text) - 1)));
    opcRelationAdd(container, nullptr, "rIdApp", "docProps/app.xml", OoxmlNames::kRelExtendedProperties);
}

bool writePartBytes(opcContainer* container, opcPart part, const char* bytes, uint32_t length)
{
    if (!part)
        return false;
    // The stream is opened, filled and closed within the call, so none stays open on the container
    // when the caller goes on to the next part or to commit().
    opcContainerOutputStream* stream =
        opcContainerCreateOutputStream(container, part, OPC_COMPRESSIONOPTION_NORMAL);
    if (!stream)
        return false;
    opcContainerWriteOutputStream(stream, reinterpret_cast<const uint8_t*>(bytes), length);
    opcContainerCloseOutputStream(stream);
    return true;
}

bool writePartBytes(opcContainer* container, opcPart part, const std::string& text)
{
    return writePartBytes(container, part, text.data(), uint32_t(text.size()));
}
