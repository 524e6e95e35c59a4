#pragma once

#include <QString>

// Result of the built-in Office engines and of the LibreOffice runner.
struct OfficeConvertResult {
    bool success = false;
    QString message;   // user-facing error text
    QString outputPath;
    // On success, a user-facing note on what the output lacks (content the
    // engine could not draw); empty when nothing is missing.
    QString notice;
};
