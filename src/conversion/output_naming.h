#pragma once

#include <QString>

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"

namespace Varnethert {

// outputDir + "/" + the source's complete base name + "." + extension.
// outputDir is used as given: not cleaned, not checked, not created. A path
// the batch must not write over (request.batchReservedPaths: what an earlier job
// of the batch wrote, or another source of the batch) is never given: the
// base name then gets " (2)", " (3)", ... before the dot.
QString outputPathFor(const ConversionJobRequest& request, const QString& extension);

// As outputPathFor for an output that is a set of files named after it
// ("NAME_page001.png"): the base name also gets the next " (n)" while any of
// base + tail + "." + extension, for a tail of `tails`, is reserved.
QString fileSetOutputPathFor(const ConversionJobRequest& request, const QString& extension,
                             const QStringList& tails);

// As outputPathFor, with "_compressed" before the dot.
QString compressedOutputPathFor(const ConversionJobRequest& request, const QString& extension);

// True when writing outputPath could overwrite the file at inputPath: their
// cleaned absolute paths are equal ignoring letter case, or both exist and
// are the same file (a symbolic link, a hard link or another spelling of it).
// Every job checks this before its engine runs.
bool outputNamesInput(const QString& inputPath, const QString& outputPath);

// The failure of a job whose paths cannot be used (an input or output
// folder not given, or an output that would name the input): no output path
// and the translated "invalid input or output path" message.
ConversionJobResult invalidPathFailure();

} // namespace Varnethert
