/*
 * Saves text through writeOutputFile and reduces its outcome to a bool, logging the two
 * unsuccessful outcomes differently.
 */
#include "export/text_output_file.h"

#include "platform/files/output_placement.h"

#include <QDebug>

namespace Varnethert {

bool writeTextOutputFile(const QString& path, const QString& text, const char* logTag)
{
    QString why;
    const Placement placed = writeOutputFile(path, text.toUtf8(), &why);
    if (placed == Placement::KeptExisting)
        qWarning().noquote() << logTag << "Stopped: kept the existing output file:" << path;
    else if (placed == Placement::Failed)
        qWarning().noquote() << logTag << "Cannot write output file:" << path << why;
    // Keeping the existing file also returns false, so callers cannot tell it from a failed write.
    return placed == Placement::Placed;
}

} // namespace Varnethert
