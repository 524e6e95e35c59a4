/*
 * Opens PDF files from memory and turns a failure into a translated sentence for the user.
 * loadPdfDocument checks the path, reads the bytes into the caller's buffer and hands them to the
 * library; each early exit stores its reason through setError. It does not take pdfiumMutex()
 * itself, so the caller holds the lock around the call.
 */
#include "pdf/pdf_access.h"

#include <QCoreApplication>
#include "platform/files/regular_file_read.h"

#include <QFileInfo>

#include <limits>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction; the lookup happens here at run time, so
// both must use the same context.
QString translated(const char* text)
{
    return QCoreApplication::translate("Varnethert", text);
}

QString loadErrorText(unsigned long code)
{
    switch (code) {
    case FPDF_ERR_SUCCESS: // the library reported no error although nothing was opened
    case FPDF_ERR_UNKNOWN:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "未知错误"));
    case FPDF_ERR_FILE:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "无法读取文件"));
    case FPDF_ERR_FORMAT:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "不是有效的 PDF，或文件已损坏"));
    case FPDF_ERR_PASSWORD:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "PDF 已加密，请输入正确密码"));
    case FPDF_ERR_SECURITY:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "PDF 安全设置不允许打开"));
    case FPDF_ERR_PAGE:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "PDF 页面数据无效"));
    default:
        return translated(QT_TRANSLATE_NOOP("Varnethert", "打开失败（错误码 %1）")).arg(code);
    }
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QRecursiveMutex& pdfiumMutex()
{
    // C++ builds a function-local static once, even when several threads make the first call
    // together.
    static QRecursiveMutex mutex;
    return mutex;
}

FPDF_DOCUMENT loadPdfDocument(const QString& path, const char* password, QByteArray* buffer, QString* error)
{
    if (!buffer) {
        setError(error, translated(QT_TRANSLATE_NOOP("Varnethert", "内部错误：缺少缓冲区")));
        return nullptr;
    }
    if (!QFileInfo::exists(path)) {
        setError(error, translated(QT_TRANSLATE_NOOP("Varnethert", "文件不存在：%1")).arg(path));
        return nullptr;
    }
    // Only a regular file is read: a FIFO would block the open, a link to a
    // device would be read until memory runs out.
    QString why;
    if (!readRegularFile(path, *buffer, why)) {
        setError(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法读取文件：%1")).arg(why));
        return nullptr;
    }
    if (buffer->isEmpty()) {
        setError(error, translated(QT_TRANSLATE_NOOP("Varnethert", "文件为空或读取失败")));
        return nullptr;
    }
    // The library takes the length as an int; 2,147,483,648 bytes would not fit the cast below.
    if (buffer->size() > std::numeric_limits<int>::max()) {
        setError(error, loadErrorText(FPDF_ERR_FILE));
        return nullptr;
    }
    // The document goes on reading from these bytes, so the buffer must not be changed while it is
    // open.
    FPDF_DOCUMENT document = FPDF_LoadMemDocument(buffer->constData(), int(buffer->size()), password);
    if (document)
        return document;
    setError(error, loadErrorText(FPDF_GetLastError()));
    return nullptr;
}
