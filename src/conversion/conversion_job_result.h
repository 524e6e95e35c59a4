#pragma once

#include <QString>

namespace Varnethert {

// What the job service returns for every job.
struct ConversionJobResult {
    bool success = false;
    // User-facing error text when success is false; on success, a note for
    // the file's row (such as content that could not be drawn), or empty.
    QString message;
    // The output path the job computed, set also when the job fails; on
    // success the file that now exists (PDF to images: its first page file
    // or the merged picture; beside a file that could not go to the trash:
    // the next free name). Empty when the request itself was rejected or
    // the output would name the input.
    QString outputPath;
};

} // namespace Varnethert
