/*
 * Serves recognition requests through one long-lived Python worker, with a JSON line sent and a
 * JSON reply read for each. recognize() takes the mutex, leases the process to the calling thread
 * and hands over to recognizeLocked(), which has ensureWorker() reuse or start the worker before
 * it writes the request. drain() moves pipe data into the line buffer, and readLine() waits there
 * for whole lines. Failures of the exchange end in stopWorker(), so the next request begins with a
 * fresh process. interrupt() works without the mutex, through two atomics shared with the request
 * thread.
 */
#include "ocr/paddle_ocr_engine.h"

#include "app/tr_conv_error.h"
#include "ocr/ocr_paths.h"
#include "ocr/ocr_reply.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace Varnethert {

namespace {

// Waits are cut into slices so that standard error is drained as it comes,
// not gathered for minutes inside one wait.
constexpr int kWaitSliceMs = 100;
constexpr int kReadySkipLines = 30;
constexpr int kReplySkipLines = 50;
constexpr int kStartErrorChars = 400;
constexpr int kReplyErrorChars = 300;
constexpr int kReplyEchoBytes = 200;
constexpr qint64 kProbeReuseMs = 10000;

// Only the first byte decides: a log line such as "[INFO] loading" is skipped, while a line that
// begins with a brace ends the search and is left to parseObject().
bool isReplyStart(const QByteArray& trimmed)
{
    return trimmed.startsWith('{');
}

// Broken JSON and valid JSON that is not an object, such as [1], both give an empty object. A
// caller that passes no `valid` then finds no "ok" in it and sees a failure.
QJsonObject parseObject(const QByteArray& trimmed, bool* valid = nullptr)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &error);
    const bool ok = error.error == QJsonParseError::NoError && document.isObject();
    if (valid)
        *valid = ok;
    return ok ? document.object() : QJsonObject();
}

} // namespace

// Pulls the process (which lives on no thread between uses) onto the calling
// thread for one use, and pushes it off again when the use ends. Qt lets an
// object without a thread be pulled, and its own thread push it anywhere.
class PaddleOcrEngine::ThreadLease {
public:
    // Refers to the owning pointer, not the process, because ensureWorker() and stopWorker()
    // replace or reset it during the lease; the destructor must act on whatever is there at the
    // end.
    explicit ThreadLease(std::unique_ptr<QProcess>& process) : m_process(process)
    {
        if (m_process && m_process->thread() != QThread::currentThread())
            m_process->moveToThread(QThread::currentThread());
    }
    ~ThreadLease()
    {
        if (m_process)
            m_process->moveToThread(nullptr);
    }
    ThreadLease(const ThreadLease&) = delete;
    ThreadLease& operator=(const ThreadLease&) = delete;

private:
    std::unique_ptr<QProcess>& m_process;
};

PaddleOcrEngine::PaddleOcrEngine() : PaddleOcrEngine(Limits{}) {}

PaddleOcrEngine::PaddleOcrEngine(const Limits& limits) : limits(limits) {}

PaddleOcrEngine::~PaddleOcrEngine()
{
    QMutexLocker locker(&mutex);
    ThreadLease lease(process);
    stopWorker();
}

QString PaddleOcrEngine::name()
{
    return ocrModelPaths().allExist() ? QStringLiteral("PP-OCR (ONNX)") : QStringLiteral("PaddleOCR");
}

// Takes no lock on the worker, so it can answer while a request runs. The return value is the
// answer, not the text: on success `why` still receives an install hint if the model files exist,
// and is emptied otherwise.
bool PaddleOcrEngine::isAvailable(QString* why)
{
    if (!workerReady && interpreter().isEmpty()) {
        if (why)
            *why = QCoreApplication::translate("Varnethert", "未找到 Python，请安装 Python 3.9+ 并加入 PATH");
        return false;
    }
    if (!workerReady && findOcrWorkerScript().isEmpty()) {
        if (why)
            *why = QCoreApplication::translate("Varnethert", "未找到 paddle_ocr_worker.py");
        return false;
    }
    if (why) {
        *why = ocrModelPaths().allExist()
            ? QCoreApplication::translate("Varnethert",
                                          "已检测到本地 PP-OCR ONNX 模型，需安装: pip install rapidocr-onnxruntime")
            : QString();
    }
    return true;
}

OcrResult PaddleOcrEngine::recognize(const QString& imagePath, const QString& lang)
{
    OcrResult result;
    if (!QFileInfo::exists(imagePath)) {
        result.error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "OCR 图片不存在"));
        return result;
    }
    QString why;
    if (!isAvailable(&why)) {
        result.error = why;
        return result;
    }
    QMutexLocker locker(&mutex);
    // Declared after the locker, so it is destroyed first and the process leaves this thread while
    // the mutex is still held.
    ThreadLease lease(process);
    // Cleared only with the mutex held; doing it earlier would wipe a stop meant for the request
    // still running.
    interrupted = false;
    result = recognizeLocked(imagePath, lang);
    servingGroup = 0;
    // A stop overrides even a finished result. The worker may already have been killed, which
    // would otherwise show as invalid data, and a dying process must not serve the next request.
    if (takeInterruption(result.error)) {
        result.ok = false;
        result.lines.clear();
        stopWorker();
    }
    return result;
}

void PaddleOcrEngine::shutdown()
{
    // A request that still runs would hold the mutex up to its time limit.
    interrupt();
    QMutexLocker locker(&mutex);
    ThreadLease lease(process);
    stopWorker();
}

void PaddleOcrEngine::interrupt()
{
    // The flag goes first. If the kill came before it, the request thread could see the worker end
    // and pass takeInterruption() with the flag still unset, reporting a broken reply instead of a
    // cancellation.
    interrupted = true;
    const qint64 id = servingGroup.load();
    if (id > 0)
        PlatformProcess::killProcessGroup(id);
}

bool PaddleOcrEngine::takeInterruption(QString& error)
{
    if (!interrupted.exchange(false))
        return false;
    error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "用户已取消"));
    return true;
}

OcrResult PaddleOcrEngine::recognizeLocked(const QString& imagePath, const QString& lang)
{
    OcrResult result;
    if (!ensureWorker(result.error))
        return result;

    // Whatever the worker wrote before this request belongs to no request.
    drain();
    output.discardStdout();

    QJsonObject request;
    request.insert(QStringLiteral("cmd"), QStringLiteral("ocr"));
    request.insert(QStringLiteral("image"), QDir::toNativeSeparators(imagePath));
    request.insert(QStringLiteral("lang"), lang.isEmpty() ? QStringLiteral("ch") : lang);
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
    // write() may merely queue the bytes. The wait is skipped when nothing is queued any more,
    // because it would return false then, and the last check refuses a request that went out only
    // in part.
    const bool written = process->write(line) == line.size()
        && (process->bytesToWrite() == 0 || process->waitForBytesWritten(limits.writeMs))
        && process->bytesToWrite() == 0;
    if (!written) {
        result.error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法向 PaddleOCR 进程发送请求"));
        stopWorker();
        return result;
    }

    bool ended = false;
    std::optional<QByteArray> reply = readLine(limits.replyMs, ended);
    if (!reply && !ended) {
        result.error = trConvError(
            QT_TRANSLATE_NOOP("ConvErrors", "PaddleOCR 响应超时，请确认已安装: pip install paddleocr paddlepaddle"));
        stopWorker();
        return result;
    }
    // A worker that exits without a final line feed leaves its reply in the partial buffer; a
    // complete object there is accepted like a normal line.
    QByteArray trimmed = reply ? reply->trimmed() : output.takePartial().trimmed();
    // Each further line gets its own replyLineMs. When none comes, the last non-reply text stays
    // in `trimmed`, fails to parse and is reported as invalid data.
    for (int skipped = 0; reply && !isReplyStart(trimmed) && skipped < kReplySkipLines; ++skipped) {
        std::optional<QByteArray> next = readLine(limits.replyLineMs, ended);
        if (!next)
            break;
        trimmed = next->trimmed();
    }

    bool valid = false;
    const QJsonObject object = parseObject(trimmed, &valid);
    if (!valid) {
        const QString tail = stderrTail(kReplyErrorChars);
        result.error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PaddleOCR 返回无效数据")) + QStringLiteral(": ")
            + (tail.isEmpty() ? QString::fromUtf8(trimmed.left(kReplyEchoBytes)) : tail);
        stopWorker();
        return result;
    }
    // The exchange itself worked, so the worker keeps running for the next request. A missing "ok"
    // counts as false.
    if (!object.value(QLatin1String("ok")).toBool(false)) {
        const QString error = object.value(QLatin1String("error")).toString();
        result.error = error.isEmpty() ? trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PaddleOCR 识别失败")) : error;
        return result;
    }
    result.lines = ocrLinesFromReply(object);
    result.ok = true;
    return result;
}

bool PaddleOcrEngine::workerRunning()
{
    if (!process)
        return false;
    // The state is only as fresh as the last wait: look whether the worker
    // has ended since.
    if (process->state() != QProcess::NotRunning)
        process->waitForFinished(0);
    drain();
    return process->state() == QProcess::Running;
}

bool PaddleOcrEngine::ensureWorker(QString& error)
{
    if (workerRunning()) {
        servingGroup = process->processId();
        return true;
    }
    stopWorker();

    const QString python = interpreter();
    const QString script = findOcrWorkerScript();
    // Checked again because isAvailable() skips its probes while workerReady is set, and the
    // worker may have died since.
    if (python.isEmpty() || script.isEmpty()) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PaddleOCR 环境未就绪"));
        return false;
    }

    const OcrModelPaths models = ocrModelPaths();
    const bool bundledModels = models.allExist();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (bundledModels) {
        environment.insert(QStringLiteral("KALEMBRITE_OCR_DET"), QDir::toNativeSeparators(models.detection));
        environment.insert(QStringLiteral("KALEMBRITE_OCR_REC"), QDir::toNativeSeparators(models.recognition));
        environment.insert(QStringLiteral("KALEMBRITE_OCR_DICT"), QDir::toNativeSeparators(models.dictionary));
        qDebug().noquote() << "[OCR] Using bundled ONNX models in" << ocrModelsDir();
    }

    // Bytes left from an earlier worker, even half a line, must not be read as the new one's ready
    // reply.
    output.clear();
    process = std::make_unique<QProcess>();
    process->setProgram(python);
    process->setArguments({script, QStringLiteral("--serve")});
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setProcessEnvironment(environment);
    PlatformProcess::ProcessGroup::leadNewGroupOnStart(*process);
    process->start(QIODevice::ReadWrite);
    if (!process->waitForStarted(limits.startMs)) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法启动 PaddleOCR 进程: ")) + process->errorString();
        stopWorker();
        return false;
    }
    group = PlatformProcess::ProcessGroup::ledBy(*process);
    // Stored before the flag is read, while interrupt() sets the flag before it reads the group.
    // Whichever side comes second sees the other's write, so a stop during the start is not lost.
    servingGroup = process->processId();
    // A stop that came while the worker was being started.
    if (interrupted)
        PlatformProcess::killProcessGroup(servingGroup);

    bool ended = false;
    std::optional<QByteArray> line = readLine(limits.readyMs, ended);
    // Only a missing first line gets the time-out text. A worker that ended, or wrote nothing but
    // log lines, falls through to the general failure with the end of standard error.
    if (!line && !ended) {
        error = bundledModels
            ? trConvError(QT_TRANSLATE_NOOP("ConvErrors", "OCR 启动超时。请执行: pip install rapidocr-onnxruntime"))
            : trConvError(
                QT_TRANSLATE_NOOP("ConvErrors", "PaddleOCR 启动超时。请执行: pip install paddlepaddle paddleocr"));
        stopWorker();
        return false;
    }
    QByteArray trimmed = line ? line->trimmed() : QByteArray();
    for (int skipped = 0; line && !isReplyStart(trimmed) && skipped < kReadySkipLines; ++skipped) {
        line = readLine(limits.readyLineMs, ended);
        if (!line)
            break;
        trimmed = line->trimmed();
    }

    const QJsonObject ready = parseObject(trimmed);
    if (ready.value(QLatin1String("ok")).toBool(false)) {
        qDebug().noquote() << "[PaddleOCR] Worker ready:" << script;
        workerReady = true;
        return true;
    }
    error = ready.value(QLatin1String("error")).toString();
    if (error.isEmpty())
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "PaddleOCR worker 初始化失败"));
    const QString tail = stderrTail(kStartErrorChars);
    if (!tail.isEmpty())
        error += QLatin1Char('\n') + tail;
    stopWorker();
    return false;
}

// May be called with no process or with one that has ended. Clearing servingGroup first keeps a
// later interrupt() from killing by the id of a process that is gone.
void PaddleOcrEngine::stopWorker()
{
    workerReady = false;
    servingGroup = 0;
    if (process && process->state() != QProcess::NotRunning) {
        process->write("{\"cmd\":\"quit\"}\n");
        process->waitForBytesWritten(limits.quitWriteMs);
        if (!process->waitForFinished(limits.quitMs)) {
            group.killAll(limits.killMs);
            process->kill();
            process->waitForFinished(limits.killMs);
        }
    }
    // What the worker started and left behind ends with it.
    group.killAll(limits.killMs);
    process.reset();
}

// Looks in a fixed order: a buffered line, the worker's end, a stop, the deadline. A line that has
// already been buffered is thus returned even when the time is up or a stop is pending.
std::optional<QByteArray> PaddleOcrEngine::readLine(int timeoutMs, bool& ended)
{
    ended = false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (std::optional<QByteArray> line = output.takeLine())
            return line;
        if (process->state() == QProcess::NotRunning) {
            drain();
            if (std::optional<QByteArray> line = output.takeLine())
                return line;
            ended = true;
            return std::nullopt;
        }
        if (interrupted) {
            // Reported as an end, not a time-out, so callers skip the time-out message;
            // recognize() then puts in the cancellation text.
            ended = true;
            return std::nullopt;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        process->waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), kWaitSliceMs)));
        drain();
    }
}

void PaddleOcrEngine::drain()
{
    output.appendStdout(process->readAllStandardOutput());
    output.appendStderr(process->readAllStandardError());
}

QString PaddleOcrEngine::interpreter()
{
    const QByteArray searchPath = qgetenv("PATH");
    {
        QMutexLocker locker(&probeMutex);
        // Reuse does not renew the age: a probe made at 0 s serves until just before 10 s, then
        // the next call probes again. A changed PATH ends it sooner.
        if (!lastProbe.program.isEmpty() && lastProbe.searchPath == searchPath && lastProbe.age.isValid()
            && lastProbe.age.elapsed() < kProbeReuseMs)
            return lastProbe.program;
    }
    // Only a success is kept: an interpreter installed after a failed probe
    // is found at the next one.
    const QString program = findPython();
    if (!program.isEmpty()) {
        QMutexLocker locker(&probeMutex);
        lastProbe.program = program;
        lastProbe.searchPath = searchPath;
        lastProbe.age.start();
    }
    return program;
}

QString PaddleOcrEngine::stderrTail(int chars) const
{
    const QString text = QString::fromLocal8Bit(output.stderrTail()).trimmed();
    return text.right(chars);
}

} // namespace Varnethert
