/*
 * Turns the errno of a failed write into translated text, or keeps the caller's text when the
 * placement record holds no error.
 */
#include "conversion/output_write_failure.h"

#include "app/tr_conv_error.h"
#include "platform/files/output_placement_record.h"

#include <cerrno>
#include <cstring>

namespace Varnethert {

QString outputWriteFailureMessage(int errorCode)
{
    switch (errorCode) {
    case ENOSPC:
    case EDQUOT:
        // QT_TRANSLATE_NOOP only marks the literal for extraction into the translation files; the
        // text passes through trConvError at run time.
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "磁盘空间不足"));
    case EFBIG:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "文件超过目标磁盘允许的大小"));
    case EROFS:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "输出文件夹是只读的"));
    case EACCES:
    case EPERM:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "没有写入输出文件夹的权限"));
    case ENAMETOOLONG:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "文件名过长"));
    case EISDIR:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "输出位置已有同名文件夹"));
    case ENOENT:
    case ENOTDIR:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "输出文件夹不存在"));
    // An errno without its own case, 0 included, ends here with the system's text, which strerror
    // gives in the local encoding.
    default:
        return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法写入输出文件：%1"))
            .arg(QString::fromLocal8Bit(std::strerror(errorCode)));
    }
}

QString outputWriteFailureOr(const OutputPlacementRecord& placements, const QString& otherwise)
{
    return placements.writeError() != 0 ? outputWriteFailureMessage(placements.writeError()) : otherwise;
}

} // namespace Varnethert
