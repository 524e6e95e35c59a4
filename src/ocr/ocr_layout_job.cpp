/*
 * Recognises one page image on a thread of its own. recognise publishes m_done, fulfilled once the
 * result is stored, and can itself wait for another future first, so jobs can be chained. take
 * waits, then moves the lines out.
 */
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
        // The running thread writes through a raw pointer to the object m_result owns, which is
        // about to be replaced.
        wait();
        dpi = other.dpi;
        error = std::move(other.error);
        tables = std::move(other.tables);
        imageDir = std::move(other.imageDir);
        m_result = std::move(other.m_result);
        m_thread = std::move(other.m_thread);
        m_done = std::move(other.m_done);
    }
    return *this;
}

void OcrLayoutJob::recognise(const QString& path, const QString& language, std::shared_future<void> after)
{
    wait();
    m_result = std::make_unique<OcrImageLines>();
    auto finished = std::make_shared<std::promise<void>>();
    m_done = finished->get_future().share();
    auto run = [result = m_result.get(), finished, path, language, after] {
        if (after.valid())
            after.wait();
        *result = recogniseOcrImage(path, language);
        finished->set_value();
    };
    // A QThread, not a bare std::thread: the engine's process may be created
    // on it, and a process needs a thread with an event dispatcher.
    m_thread.reset(QThread::create(run));
    if (m_thread) {
        m_thread->start();
        // When the thread could not be started, the work runs on the calling thread below, so
        // m_done is still fulfilled.
        if (m_thread->isRunning() || m_thread->isFinished())
            return;
        m_thread.reset();
    }
    run();
}

OcrImageLines OcrLayoutJob::take()
{
    wait();
    // A second take, or one without recognise, gives empty lines.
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
