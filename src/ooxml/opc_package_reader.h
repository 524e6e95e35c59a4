#pragma once

#include "platform/opc/opc.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Holds an Office package read whole into memory; the container reads over
// `data` without a copy. The caller keeps the package library initialised
// (an OpcLibrarySession) from before open until after close.
class OpcPackageReader {
public:
    OpcPackageReader() = default;
    ~OpcPackageReader();
    OpcPackageReader(const OpcPackageReader&) = delete;
    OpcPackageReader& operator=(const OpcPackageReader&) = delete;

    // Closes any open package first. False with a translated text in `error`
    // (may be null) when the file is missing, unreadable, empty, larger than
    // 2^31 - 1 bytes or not an Office package.
    bool open(const QString& path, QString* error = nullptr);
    void close();

    QByteArray data;
    opcContainer* container = nullptr;
};

// One worksheet of a workbook, in workbook order.
struct WorksheetEntry {
    QString name;     // as shown to users
    QString partPath; // package part name, no leading "/"
    QString relId;    // the workbook's relationship id; empty when it gives none
    bool hidden = false; // state "hidden" or "veryHidden"
};

// (slide part name, relationship id in the presentation)
using SlideEntry = QPair<QString, QString>;

// The whole part; empty when absent or unreadable. Leading "/" are ignored.
QByteArray readPart(opcContainer* container, const QString& partName);

// Relationship id -> target part name (internal targets only).
QMap<QString, QString> partRelationships(opcContainer* container, const QString& partName);

QList<WorksheetEntry> listWorksheets(opcContainer* container);
QList<SlideEntry> listSlides(opcContainer* container);

// The number in "slide(\d+)" (any case), 0 when there is none.
int slideNumber(const QString& partName);
