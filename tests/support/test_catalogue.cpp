/*
 * Writes messages as a Qt .ts file next to the wanted .qm, runs lrelease on it and removes the .ts
 * again. The XML must be complete and closed before lrelease starts, which the inner block
 * ensures.
 */
#include "support/test_catalogue.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QXmlStreamWriter>

namespace TestCatalogue {

bool build(const QString& qmPath, const QString& language, const QList<Message>& messages)
{
    const QString tsPath = qmPath + QStringLiteral(".ts");
    QDir().mkpath(QFileInfo(qmPath).absolutePath());
    {
        // The block's end closes the file and flushes it; lrelease would otherwise read a
        // truncated one.
        QFile ts(tsPath);
        if (!ts.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // A .ts nests messages under their context, while callers may pass contexts mixed. The map
        // gathers them, sorted by context name, and keeps the given order within each context.
        QMap<QString, QList<Message>> byContext;
        for (const Message& message : messages)
            byContext[message.context].append(message);
        QXmlStreamWriter xml(&ts);
        xml.writeStartDocument();
        xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
        xml.writeStartElement(QStringLiteral("TS"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        xml.writeAttribute(QStringLiteral("language"), language);
        xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("zh_CN"));
        for (auto it = byContext.cbegin(); it != byContext.cend(); ++it) {
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), it.key());
            for (const Message& message : it.value()) {
                xml.writeStartElement(QStringLiteral("message"));
                xml.writeTextElement(QStringLiteral("source"), message.source);
                xml.writeTextElement(QStringLiteral("translation"), message.translation);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    QProcess lrelease;
    lrelease.start(QStringLiteral(KALEMBRITE_LRELEASE),
                   {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    // The checks run left to right, so the exit status is read only after the process ended within
    // 60 seconds. The output file must exist as well.
    const bool ok = lrelease.waitForFinished(60000) && lrelease.exitStatus() == QProcess::NormalExit
        && lrelease.exitCode() == 0 && QFileInfo::exists(qmPath);
    if (!ok)
        qWarning() << "lrelease failed:" << lrelease.readAllStandardError();
    // Removed after a failed compile too, so the folder keeps no intermediate file.
    QFile::remove(tsPath);
    return ok;
}

} // namespace TestCatalogue
