/*
 * Lets a media pipeline write to a staging path and puts the result in place only after success.
 */
#include "media/staged_media_output.h"

#include "app/tr_conv_error.h"
#include "conversion/output_write_failure.h"
#include "platform/files/staged_output_file.h"

#include <QFileInfo>

#include <cerrno>

namespace AVConvert {

AVConvertResult intoStagedOutput(const QString& outputPath,
                                 const std::function<AVConvertResult(const QString& stagingPath)>& run)
{
    const QString suffix = QFileInfo(outputPath).suffix();
    StagedOutputFile staged(outputPath, QStringLiteral(".tmp.") + suffix);
    AVConvertResult result;
    // errno is read straight after the staging file could not be made, before another call can
    // change it.
    if (staged.path().isEmpty()) {
        result.message = Varnethert::outputWriteFailureMessage(errno);
        return result;
    }
    result = run(staged.path());
    // A failed commit turns a successful run into a failure; a failed run never reaches commit.
    if (result.success && !staged.commit()) {
        result.success = false;
        result.message = trConvError(
            QT_TRANSLATE_NOOP("ConvErrors", "无法覆盖已有输出文件，请关闭占用该文件的程序后重试"));
    }
    return result;
}

} // namespace AVConvert
