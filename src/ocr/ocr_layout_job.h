#pragma once

#include <QList>
#include <QString>

#include <future>
#include <memory>
#include <vector>

#include "ocr/ocr_line.h"
#include "pdf/detected_table.h"

class QTemporaryDir;
class QThread;

namespace Varnethert {

// What the recognition of one page image gave.
struct OcrImageLines {
    bool ok = false;
    QList<OcrLine> lines;
    QString error; // when not ok
};

// A page's OCR layout under way (startOcrPageLayout): the page is rendered,
// its image written and handed to the OCR engine on a thread of its own, so
// that the caller may go on with the page (and the PDF library, which the
// recognition does not touch) until finishOcrPageLayout. Destroying a job
// waits for its recognition.
class OcrLayoutJob {
public:
    OcrLayoutJob();
    ~OcrLayoutJob();
    OcrLayoutJob(OcrLayoutJob&&) noexcept;
    OcrLayoutJob& operator=(OcrLayoutJob&&) noexcept;

    double dpi = 0;
    QString error; // a failure before the recognition: nothing is under way
    std::vector<DetectedTable> tables;
    std::unique_ptr<QTemporaryDir> imageDir; // the page image, kept until the reply

    // Runs the recognition of `path` on a new thread (or at once when no
    // thread can be started), once `after` (when valid) is done: requests
    // reach the worker in the order their jobs were queued.
    void recognise(const QString& path, const QString& language, std::shared_future<void> after = {});
    bool underWay() const { return m_result != nullptr; }
    // Ready once the recognition has ended; invalid when none is under way.
    std::shared_future<void> done() const { return m_done; }
    // Waits for the recognition; only once, after recognise.
    OcrImageLines take();

private:
    void wait();

    std::unique_ptr<OcrImageLines> m_result; // written by m_thread until it ends
    std::unique_ptr<QThread> m_thread;
    std::shared_future<void> m_done;
};

} // namespace Varnethert
