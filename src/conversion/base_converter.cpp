#include "conversion/base_converter.h"

#include "pdf/pdf_access.h"
#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_read_stop_scope.h"
#include "conversion/unrecognised_pages_scope.h"
#include "platform/files/run_stop_scope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStringList>


namespace Varnethert {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("Varnethert", text);
}

struct PageRange {
    int start = 0;
    int count = 0;
    bool valid = false;
};

PageRange narrowRange(int startPage, int endPage, int pageCount)
{
    PageRange range;
    range.start = startPage > 0 ? startPage - 1 : 0;
    int end = endPage > 0 ? endPage - 1 : pageCount - 1;
    if (end >= pageCount)
        end = pageCount - 1;
    range.valid = range.start <= end;
    range.count = range.valid ? end - range.start + 1 : 0;
    return range;
}

QString cancelledMessage()
{
    return translated(QT_TRANSLATE_NOOP("Varnethert", "转换已取消"));
}

// Which pages of the document (numbered from 1) kept no recognised text.
QString unrecognisedPagesNote(const UnrecognisedPagesScope& unrecognised, int firstPageIndex)
{
    QStringList pages;
    for (int rangeIndex : unrecognised.pages())
        pages << QString::number(firstPageIndex + rangeIndex + 1);
    return translated(QT_TRANSLATE_NOOP("Varnethert", "第 %1 页未能识别文字：%2"))
        .arg(pages.join(QStringLiteral(", ")), unrecognised.reason());
}

} // namespace

ConvertResult BaseConverter::convert(const QString& inputPath, const QString& outputPath,
                                     const ConvertOptions& options, PageProgressCallback progress)
{
    ConvertResult result;
    QElapsedTimer timer;
    timer.start();

    // A fresh converter starts with `cancelled` false. A stop that arrived
    // after the job published this converter but before the run began must
    // not be lost, so the flag is honoured here rather than cleared.
    if (cancelled.load()) {
        result.message = cancelledMessage();
        return result;
    }

    QMutexLocker locker(&pdfiumMutex());

    const QByteArray password = options.password.toUtf8();
    QByteArray fileBytes;
    QString loadError;
    const PdfDocumentHandle document(loadPdfDocument(
        inputPath, options.password.isEmpty() ? nullptr : password.constData(), &fileBytes, &loadError));
    if (!document) {
        result.message = loadError.isEmpty() ? translated(QT_TRANSLATE_NOOP("Varnethert", "无法打开 PDF 文件"))
                                             : loadError;
        return result;
    }

    const int pageCount = FPDF_GetPageCount(document.get());
    if (pageCount <= 0) {
        result.message = translated(QT_TRANSLATE_NOOP("Varnethert", "PDF 文件没有页面"));
        return result;
    }

    ConvertOptions local = options;
    const PageRange range = narrowRange(local.startPage, local.endPage, pageCount);
    if (!range.valid) {
        result.message = translated(QT_TRANSLATE_NOOP("Varnethert", "页码范围无效"));
        return result;
    }
    local.firstPageIndex = range.start;
    result.pageCount = range.count;
    result.outputPath = outputPath;

    // A stopped run never replaces a file that stands at its output path,
    // and a stop during one slow page ends the reading of its content.
    const bool outputExisted = QFileInfo::exists(outputPath) || QFileInfo(outputPath).isSymLink();
    const RunStopScope stopScope(cancelled);
    const PdfReadStopScope readStop(cancelled);
    writtenFile.clear();
    const UnrecognisedPagesScope unrecognised;
    const bool converted = doConvert(document.get(), range.count, outputPath, local, progress);
    if (!writtenFile.isEmpty())
        result.outputPath = writtenFile;
    const bool stopped = cancelled.load();
    // Recognition that was asked for and could do nothing leaves an output
    // without the document's text: that is no conversion.
    const bool nothingRecognised = int(unrecognised.pages().size()) >= range.count;
    // What a stopped run wrote where nothing stood is partial: it goes, and so
    // does an output placed beside a file that stood there.
    const bool ownFile = !outputExisted || result.outputPath != outputPath;
    if ((stopped || (converted && nothingRecognised)) && ownFile)
        QFile::remove(result.outputPath);
    result.success = converted && !stopped && !nothingRecognised;
    result.elapsedMs = timer.elapsed();
    if (stopped)
        result.message = cancelledMessage();
    else if (!converted)
        result.message = translated(QT_TRANSLATE_NOOP("Varnethert", "转换失败"));
    else if (nothingRecognised)
        result.message = translated(QT_TRANSLATE_NOOP("Varnethert", "无法识别扫描页的文字：%1")).arg(unrecognised.reason());
    else if (!unrecognised.pages().empty())
        result.message = unrecognisedPagesNote(unrecognised, range.start);
    return result;
}

void BaseConverter::reportProgress(const PageProgressCallback& progress, int current, int total)
{
    if (!progress)
        return;
    const int percent = total <= 0 ? 0 : current * 100 / total;
    progress(current, total, percent);
}

} // namespace Varnethert
