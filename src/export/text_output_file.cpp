#include "export/text_output_file.h"

#include <QDebug>
#include <QSaveFile>

namespace Varnethert {

bool writeTextOutputFile(const QString& path, const QString& text, const char* logTag)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning().noquote() << logTag << "Cannot open output file:" << path << file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning().noquote() << logTag << "Cannot write output file:" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace Varnethert
