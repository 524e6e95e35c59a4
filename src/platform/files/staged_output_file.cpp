#include "platform/files/staged_output_file.h"

#include <QFile>
#include <QFileInfo>

#include "platform/files/output_placement.h"


StagedOutputFile::StagedOutputFile(const QString& target, const QString& suffix)
    : targetPath(target)
{
    // Beside the target, so that the rename stays on one file system, under
    // a hidden name only this process can read.
    stagingPath = createStagingFile(QFileInfo(target).absolutePath(), suffix);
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
    if (stagingPath.isEmpty())
        return false;
    // A file that stands at the target goes to the trash, a link there is
    // replaced, not followed; a stopped run keeps an existing target.
    committed = placeOutputFile(stagingPath, targetPath) == Placement::Placed;
    return committed;
}

void StagedOutputFile::discard()
{
    if (!stagingPath.isEmpty())
        QFile::remove(stagingPath);
    stagingPath.clear();
}
