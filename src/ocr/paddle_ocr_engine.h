#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

#include "ocr/i_ocr_engine.h"
#include "ocr/ocr_worker_output.h"
#include "platform/process/process_group.h"

class QProcess;

namespace Varnethert {

// Recognition by an outside worker process ("paddle_ocr_worker.py --serve"),
// spoken to in JSON lines over its standard input and output. One worker
// serves every request of the run; it starts with the first request, and a
// transport failure stops it so that the next request starts a fresh one.
//
// The process object lives on no thread between requests. Every use, under
// the mutex, pulls it onto the calling thread and pushes it off again at the
// end, so a request from the batch thread and the shut-down from the GUI
// thread each use it from its own thread.
class PaddleOcrEngine final : public IOcrEngine {
public:
    // How long each step may take, in milliseconds.
    struct Limits {
        int startMs = 15000;      // the process to start
        int readyMs = 120000;     // the first line at start
        int readyLineMs = 30000;  // each further line before the ready reply
        int writeMs = 10000;      // a request to be written
        int replyMs = 300000;     // the first line of a reply
        int replyLineMs = 60000;  // each further line before the reply
        int quitWriteMs = 1000;   // the quit line to be written
        int quitMs = 3000;        // the worker to end after quit
        int killMs = 2000;        // the worker to end after a kill
    };

    PaddleOcrEngine();
    explicit PaddleOcrEngine(const Limits& limits);
    ~PaddleOcrEngine() override;
    PaddleOcrEngine(const PaddleOcrEngine&) = delete;
    PaddleOcrEngine& operator=(const PaddleOcrEngine&) = delete;

    QString name() override;
    bool isAvailable(QString* why) override;
    OcrResult recognize(const QString& imagePath, const QString& lang) override;
    void shutdown() override;
    void interrupt() override;

private:
    class ThreadLease;

    bool ensureWorker(QString& error);
    void stopWorker();
    bool workerRunning();
    // The next whole line within timeoutMs; nullopt on a time-out or when the
    // worker has ended (then `ended` is set).
    std::optional<QByteArray> readLine(int timeoutMs, bool& ended);
    // The stop's message when interrupt() ended the request.
    bool takeInterruption(QString& error);
    void drain();
    QString stderrTail(int chars) const;
    // findPython, with a successful probe reused for a few seconds under the
    // same PATH: a first page checks availability twice and then starts the
    // worker, and each probe starts an interpreter (a pyenv shim: a shell).
    QString interpreter();
    OcrResult recognizeLocked(const QString& imagePath, const QString& lang);

    QMutex mutex;
    std::unique_ptr<QProcess> process;
    // The worker leads a process group of its own, so that ending the group
    // ends whatever the worker started too.
    PlatformProcess::ProcessGroup group;
    // Read without the mutex by interrupt(): the group of the worker that
    // serves a request now (0 when none does), and whether one asked to end it.
    std::atomic<qint64> servingGroup{0};
    std::atomic<bool> interrupted{false};
    // Set while a worker has answered ready and not been stopped: its
    // interpreter and script are known to work, so the availability test
    // (run twice per page) needs no interpreter probes meanwhile.
    std::atomic<bool> workerReady{false};
    OcrWorkerOutput output;
    Limits limits;
    struct InterpreterProbe {
        QString program;
        QByteArray searchPath;
        QElapsedTimer age;
    };
    QMutex probeMutex; // isAvailable runs on any thread, unlocked
    InterpreterProbe lastProbe;
};

} // namespace Varnethert
