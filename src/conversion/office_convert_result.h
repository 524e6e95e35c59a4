#pragma once

#include <QString>

// Result of the built-in Office engines and of the LibreOffice runner.
struct OfficeConvertResult {
    bool success = false;
    QString message;   // user-facing error text
    QString outputPath;
};
