#include "platform/files/output_placement_record.h"

#include <QDir>
#include <QFileInfo>

namespace {

thread_local OutputPlacementRecord* currentRecord = nullptr;

QString comparable(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

OutputPlacementRecord::OutputPlacementRecord() : m_previous(currentRecord)
{
    currentRecord = this;
}

OutputPlacementRecord::~OutputPlacementRecord()
{
    currentRecord = m_previous;
}

QString OutputPlacementRecord::placedPath(const QString& target) const
{
    if (target.isEmpty())
        return target;
    const QString wanted = comparable(target);
    for (auto moved = m_moved.crbegin(); moved != m_moved.crend(); ++moved) {
        if (comparable(moved->target) == wanted)
            return moved->placedAt;
    }
    return target;
}

QString OutputPlacementRecord::currentPlacedPath(const QString& target)
{
    return currentRecord ? currentRecord->placedPath(target) : target;
}

void OutputPlacementRecord::notePlaced(const QString& target, const QString& placedAt)
{
    if (currentRecord && target != placedAt)
        currentRecord->m_moved.append({target, placedAt});
}

void OutputPlacementRecord::noteWriteError(int errorCode)
{
    if (currentRecord && currentRecord->m_writeError == 0 && errorCode != 0)
        currentRecord->m_writeError = errorCode;
}
