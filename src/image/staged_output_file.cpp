#include "image/staged_output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

StagedOutputFile::StagedOutputFile(const QString& target)
    : targetPath(target)
{
    // Beside the target, so that the rename stays on one file system; the
    // leading dot keeps it out of the user's file listings.
    const QFileInfo info(target);
    stagingPath = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
                  + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".part");
}

StagedOutputFile::~StagedOutputFile()
{
    if (!committed)
        discard();
}

bool StagedOutputFile::commit()
{
    if (committed)
        return true;
    // rename() replaces an existing target in one step.
    const QByteArray from = QFile::encodeName(stagingPath);
    const QByteArray to = QFile::encodeName(targetPath);
    committed = std::rename(from.constData(), to.constData()) == 0;
    if (!committed)
        discard();
    return committed;
}

void StagedOutputFile::discard()
{
    QFile::remove(stagingPath);
}
