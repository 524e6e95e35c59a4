#pragma once

#include "conversion/office_convert_result.h"

#include <QString>

#include <functional>

// The course every built-in Office-to-Office engine follows: the input must
// exist, then progress 5, the read, `readPercent`, the write, 100. The read
// and the write log their own lines; their failures give the engine's
// messages.
struct OfficeConversionSteps {
    std::function<bool()> read;
    const char* readError = "";   // translated through trConvError
    int readPercent = 40;
    std::function<bool()> write;
    QString writeError;           // the finished message
    const char* successLog = "";  // "[DocxToXlsx] Conversion successful:"
};

OfficeConvertResult runOfficeConversion(const QString& input, const QString& output,
                                        const std::function<void(int)>& progress, const OfficeConversionSteps& steps);
