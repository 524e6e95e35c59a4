#pragma once

#include <QString>
#include <QtGlobal>

namespace Varnethert {

// The outcome of one PDF converter run.
struct ConvertResult {
    bool success = false;
    QString message;    // translated error text, empty on success
    QString outputPath; // the output path the run was given; empty when it stopped before the page work
    int pageCount = 0;  // pages handed to the page work
    qint64 elapsedMs = 0;
};

} // namespace Varnethert
