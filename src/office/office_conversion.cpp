/*
 * Runs a conversion as a fixed sequence that stops at the first failure and puts its message in
 * the result. Success and the output path are set only after both steps have returned true.
 */
#include "office/office_conversion.h"

#include "app/tr_conv_error.h"

#include <QDebug>
#include <QFileInfo>

OfficeConvertResult runOfficeConversion(const QString& input, const QString& output,
                                        const std::function<void(int)>& progress, const OfficeConversionSteps& steps)
{
    OfficeConvertResult result;
    // The callback is optional, and calling an empty std::function would throw.
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    if (!QFileInfo::exists(input)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "输入文件不存在: ")) + input;
        return result;
    }
    report(5);
    if (!steps.read()) {
        result.message = trConvError(steps.readError);
        return result;
    }
    report(steps.readPercent);
    if (!steps.write()) {
        result.message = steps.writeError;
        return result;
    }
    report(100);
    qDebug().noquote() << steps.successLog << output;
    result.success = true;
    result.outputPath = output;
    return result;
}
