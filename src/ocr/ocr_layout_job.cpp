#include "ocr/ocr_layout_job.h"

#include "ocr/page_ocr.h"

#include <QTemporaryDir>
#include <QThread>

namespace Varnethert {

OcrLayoutJob::OcrLayoutJob() = default;

OcrLayoutJob::~OcrLayoutJob()
{
    wait();
}

OcrLayoutJob::OcrLayoutJob(OcrLayoutJob&&) noexcept = default;

OcrLayoutJob& OcrLayoutJob::operator=(OcrLayoutJob&& other) noexcept
{
    if (this != &other) {
        wait();
        dpi = other.dpi;
        error = std::move(other.error);
        tables = std::move(other.tables);
        imageDir = std::move(other.imageDir);
        m_result = std::move(other.m_result);
        m_thread = std::move(other.m_thread);
    }
    return *this;
}

void OcrLayoutJob::recognise(const QString& path, const QString& language)
{
    wait();
    m_result = std::make_unique<OcrImageLines>();
    OcrImageLines* result = m_result.get();
    // A QThread, not a bare std::thread: the engine's process may be created
    // on it, and a process needs a thread with an event dispatcher.
    m_thread.reset(QThread::create([result, path, language] { *result = recogniseOcrImage(path, language); }));
    if (m_thread) {
        m_thread->start();
        if (m_thread->isRunning() || m_thread->isFinished())
            return;
        m_thread.reset();
    }
    *result = recogniseOcrImage(path, language);
}

OcrImageLines OcrLayoutJob::take()
{
    wait();
    OcrImageLines lines = m_result ? std::move(*m_result) : OcrImageLines();
    m_result.reset();
    return lines;
}

void OcrLayoutJob::wait()
{
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}

} // namespace Varnethert
