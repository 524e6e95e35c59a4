#pragma once

#include <QList>
#include <QString>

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
    // thread can be started).
    void recognise(const QString& path, const QString& language);
    bool underWay() const { return m_result != nullptr; }
    // Waits for the recognition; only once, after recognise.
    OcrImageLines take();

private:
    void wait();

    std::unique_ptr<OcrImageLines> m_result; // written by m_thread until it ends
    std::unique_ptr<QThread> m_thread;
};

} // namespace Varnethert
