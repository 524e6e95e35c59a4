#pragma once

#include "office/docx_document.h"
#include "platform/opc/opc.h"

#include <QByteArray>
#include <QString>

// Reads the body of a Word package. False when the package or its
// "word/document.xml" cannot be read and, except for the Pdf variant, when
// the body holds no top-level paragraph or table. Never throws.
bool parseDocx(const QString& path, DocxReaderVariant variant, DocxDocument& document);

// One streaming pass over "word/document.xml". Malformed XML ends the walk;
// what was gathered before stays. The Pdf variant's document already holds
// its pictures.
bool parseDocumentXml(const QByteArray& xml, DocxReaderVariant variant, DocxDocument& document);

// One part whole (Pdf variant's reader); empty when missing or unreadable.
QByteArray readDocxPart(opcContainer* container, const QString& partName);
