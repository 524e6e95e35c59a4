#include "conversion/inputs/picture_size_probe.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/files/regular_file_read.h"

QSize probePictureSize(const QString& path)
{
    QFile file;
    QString why;
    if (!openRegularFile(path, file, why))
        return {};
    // The suffix is tried first, as a reader of the path would; the contents
    // decide when it is wrong.
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(true);
    return reader.size();
}
