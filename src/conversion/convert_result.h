#pragma once

#include <QString>
#include <QtGlobal>

namespace Varnethert {

// The outcome of one PDF converter run.
struct ConvertResult {
    bool success = false;
    QString message;    // translated error text, empty on success
    // The output path the run was given, or the file its page work named
    // after it (PDF to images' first page); empty when it stopped before
    // the page work.
    QString outputPath;
    int pageCount = 0;  // pages handed to the page work
    qint64 elapsedMs = 0;
};

} // namespace Varnethert
