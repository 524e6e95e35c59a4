#pragma once

#include <QString>

#include <functional>

namespace Varnethert {

// Runs the outside PDF-to-Word script once: interpreter, script, input,
// output and, with a password, "--password" and the password. Success means
// exit code 0 and an output file written by this run; a file that was at the
// output path before is set aside for the run and comes back when it fails.
// On failure `error` (may be null) gets the script's own output, with the
// password masked, or a fixed translated text. The script and everything it
// starts are ended when `keepGoing` answers false (the batch was stopped),
// and in any case before the call returns.
bool runPdf2docx(const QString& inputPath, const QString& outputPath, const QString& password, QString* error,
                 const std::function<bool()>& keepGoing = {});

// `text` with every occurrence of `secret` replaced by asterisks.
QString maskSecret(QString text, const QString& secret);

} // namespace Varnethert
