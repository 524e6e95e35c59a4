#include "ui/convert/batch_controller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

#include "app/app_settings.h"
#include "conversion/output_write_failure.h"
#include "platform/files/output_placement_record.h"
#include "ocr/ocr_engine.h"
#include "jobs/catalogue/conversion_catalogue.h"
#include "conversion/i_converter.h"
#include "jobs/conversion_job_service.h"

namespace {

// While its job runs a row stays below the done mark: only the batch, once
// the file counts as converted, shows it complete.
constexpr int kJobProgressCeiling = 90;

// An exception's text is the library's or the system's, often English and
// terse ("Invalid argument"): it follows a sentence of this program's own.
QString exceptionReason(const std::exception& error)
{
    return QCoreApplication::translate("ConvertPage", "转换失败：%1").arg(QString::fromLocal8Bit(error.what()));
}

Varnethert::ConversionJobResult failedResult(const QString& message)
{
    Varnethert::ConversionJobResult result;
    result.success = false;
    result.message = message;
    return result;
}

// Another source of the batch is never an output either: tone.wav to MP3
// beside tone.mp3, also in the list, writes "tone (2).mp3" instead of
// replacing the user's file. A job whose output would be its own source
// still fails as before.
Varnethert::ConversionJobRequest withOtherSourcesKept(const Varnethert::ConversionJobRequest& batchRequest,
                                                      const QList<BatchController::Task>& tasks,
                                                      const BatchController::Task& current)
{
    // The copy is made anew for each file, since the set of other sources differs. Rows with the
    // same path are left out too: with a.wav in rows 1 and 2 and b.wav in row 3, row 1 reserves
    // just b.wav.
    Varnethert::ConversionJobRequest request = batchRequest;
    for (const BatchController::Task& task : tasks) {
        if (task.rowId != current.rowId && task.path != current.path)
            request.batchReservedPaths.append(task.path);
    }
    return request;
}

} // namespace

BatchController::BatchController(QObject* parent) : QObject(parent)
{
    batchThread.setMaxThreadCount(1);
    setJobRunner({});
    setMergedImagesRunner({});
}

BatchController::~BatchController()
{
    // The task uses this object, and members declared after the thread pool, such as the mutex and
    // the outcome, would be destroyed before the pool's own destructor waits. The task must
    // therefore have ended here.
    stopAndWait();
}

void BatchController::setJobRunner(JobRunner runner)
{
    // An empty function brings back the default engine. start() copies the runner, so a change
    // made during a batch applies from the next one.
    jobRunner = runner ? std::move(runner)
                       : JobRunner([](const Varnethert::ConversionJobRequest& request,
                                      const std::function<void(int)>& progress,
                                      const std::function<bool()>& keepGoing,
                                      Varnethert::IConverter** converter, QMutex* mutex) {
                             return Varnethert::conversionJobService().runJob(request, progress, keepGoing,
                                                                              converter, mutex);
                         });
}

void BatchController::setMergedImagesRunner(MergedImagesRunner runner)
{
    mergedImagesRunner = runner ? std::move(runner) : MergedImagesRunner(ImageConvert::mergeImagesIntoPdf);
}

bool BatchController::isRunning() const
{
    return running.load();
}

bool BatchController::isBusy() const
{
    // Both tests are needed: after a stop the flag is down while the task still finishes its file,
    // and after the task ends the flag stays up until onTaskFinished has run.
    return running.load() || (batchWatcher && batchWatcher->isRunning());
}

BatchController::RowState BatchController::rowState(quint64 rowId) const
{
    return rowStates.value(rowId, RowState::Waiting);
}

bool BatchController::start(const QList<Task>& tasks, const Varnethert::ConversionJobRequest& requestTemplate)
{
    if (isBusy())
        return false;
    rowStates.clear();
    rowOutputs.clear();
    shownProgress.clear();
    for (const Task& task : tasks)
        rowStates.insert(task.rowId, RowState::Waiting);
    // Raised before the task is queued, because the task tests the flag before its first file and
    // would otherwise end at once as stopped.
    running = true;
    outcome = Outcome();
    if (!batchWatcher)
        batchWatcher = new QFutureWatcher<void>(this);
    // Connected at every start because stopAndWait removes the connection. The unique type keeps
    // repeated starts from calling onTaskFinished several times for one batch.
    connect(batchWatcher, &QFutureWatcher<void>::finished, this, &BatchController::onTaskFinished,
            Qt::UniqueConnection);

    // The task gets its own copies of everything it needs.
    const JobRunner runner = jobRunner;
    const MergedImagesRunner mergedRunner = mergedImagesRunner;
    batchWatcher->setFuture(QtConcurrent::run(&batchThread,
                                              [this, tasks, requestTemplate, runner, mergedRunner] {
                                                  outcome = runConversionBatch(tasks, requestTemplate, runner,
                                                                               mergedRunner);
                                              }));
    return true;
}

bool BatchController::stop()
{
    if (!running.load())
        return false;
    running = false;
    cancelPublishedConverter();
    // A page waiting for text recognition would wait out the worker's limits.
    Varnethert::ocrEngine().interrupt();
    return true;
}

void BatchController::stopAndWait()
{
    if (!batchWatcher || !batchWatcher->isRunning())
        return;
    // Disconnected before the wait, so that the end of the task no longer leads to the finished
    // signal.
    disconnect(batchWatcher, &QFutureWatcher<void>::finished, this, &BatchController::onTaskFinished);
    stop();
    // Not the future's wait: that would run a task not started yet on this
    // thread, and the batch opens files.
    batchThread.waitForDone();
    running = false;
    clearPublishedConverter();
}

void BatchController::onTaskFinished()
{
    // The flag is lowered before the signal goes out, so a slot connected to finished can start
    // the next batch.
    running = false;
    clearPublishedConverter();
    emit finished(outcome.successCount, outcome.failureCount, outcome.stopped);
}

BatchController::Outcome BatchController::runConversionBatch(const QList<Task>& tasks,
                                                             const Varnethert::ConversionJobRequest& request,
                                                             const JobRunner& runner,
                                                             const MergedImagesRunner& mergedRunner)
{
    const Varnethert::ConversionKind* kind = Varnethert::conversionKind(request.type);
    if (kind && kind->mergesBatchIntoOnePdf && request.mergePages && tasks.size() >= 2)
        return runMergedImagesToPdf(tasks, request, mergedRunner);

    Outcome result;
    Varnethert::ConversionJobRequest batchRequest = request;
    for (const Task& task : tasks) {
        if (!running.load())
            break;
        reportState(task.rowId, RowState::Running);
        reportProgress(task.rowId, 10);
        const Varnethert::ConversionJobResult job =
            convertFile(task, withOtherSourcesKept(batchRequest, tasks, task), runner);
        // What this job left at its output is never overwritten by a later
        // job of the batch with the same base name.
        if (!job.outputPath.isEmpty() && QFileInfo::exists(job.outputPath))
            batchRequest.batchReservedPaths.append(job.outputPath);
        if (!job.success) {
            reportState(task.rowId, RowState::Failed, job.message);
            ++result.failureCount;
        } else {
            // A job that finished before the stop reached it has its whole
            // output: it is done like any other.
            reportProgress(task.rowId, 100);
            reportState(task.rowId, RowState::Done, job.message, job.outputPath);
            ++result.successCount;
        }
    }
    // Only a stop clears the flag while a batch runs.
    result.stopped = !running.load();
    return result;
}

BatchController::Outcome BatchController::runMergedImagesToPdf(const QList<Task>& tasks,
                                                               const Varnethert::ConversionJobRequest& request,
                                                               const MergedImagesRunner& mergedRunner)
{
    Outcome result;
    QStringList images;
    for (const Task& task : tasks) {
        images.append(task.path);
        reportState(task.rowId, RowState::Running);
        reportProgress(task.rowId, 10);
    }
    const QFileInfo first(images.first());
    const QString folder = request.outputDir.isEmpty() ? first.absolutePath() : request.outputDir;
    const QString outputPath = folder + QLatin1Char('/') + first.completeBaseName() + QStringLiteral("_merged.pdf");
    const auto markAll = [&](RowState state, const QString& message) {
        for (const Task& task : tasks)
            reportState(task.rowId, state, message);
    };
    ImageConvert::MergedImagesPdfResult merged;
    const OutputPlacementRecord placements;
    try {
        merged = mergedRunner(
            images, outputPath,
            [&](int current, int, int percent) {
                if (current >= 1 && current <= tasks.size())
                    reportProgress(tasks.at(current - 1).rowId, 20 + percent * 70 / 100);
            },
            [this] { return !running.load(); });
    } catch (const std::exception& error) {
        merged.success = false;
        merged.message = exceptionReason(error);
    }
    result.stopped = !running.load();
    if (merged.success) {
        for (const Task& task : tasks)
            reportProgress(task.rowId, 100);
        markAll(RowState::Done, QString());
        result.successCount = int(tasks.size());
    } else if (result.stopped) {
        markAll(RowState::Stopped, QString());
    } else {
        // A write that failed says why, as in every other job.
        markAll(RowState::Failed, Varnethert::outputWriteFailureOr(placements, merged.message));
        result.failureCount = int(tasks.size());
    }
    return result;
}

Varnethert::ConversionJobResult BatchController::convertFile(const Task& task,
                                                             const Varnethert::ConversionJobRequest& base,
                                                             const JobRunner& runner)
{
    QString folder = base.outputDir;
    if (folder.isEmpty())
        folder = defaultOutputDir();
    if (folder.isEmpty())
        folder = QFileInfo(task.path).absolutePath();
    qDebug().noquote() << "[ConvertPage] Convert type:" << base.type << "file:" << task.path;
    reportProgress(task.rowId, 30);

    Varnethert::ConversionJobRequest request = base;
    request.inputPath = task.path;
    request.outputDir = folder;
    const quint64 rowId = task.rowId;
    Varnethert::ConversionJobResult result;
    // The job service never throws; a runner handed in from elsewhere might,
    // and its exception ends this file only.
    try {
        result = runner(
            request, [this, rowId](int percent) { reportProgress(rowId, qMin(percent, kJobProgressCeiling)); },
            [this] { return running.load(); }, &currentConverter, &converterMutex);
    } catch (const std::exception& error) {
        return failedResult(exceptionReason(error));
    } catch (...) {
        return failedResult(QCoreApplication::translate("ConvertPage", "未知错误"));
    }
    if (result.success)
        reportProgress(rowId, kJobProgressCeiling);
    return result;
}

void BatchController::reportProgress(quint64 rowId, int percent)
{
    // The marks of the batch and of the engines interleave (an engine may
    // start counting again from below 30); a row only ever moves forward.
    QMetaObject::invokeMethod(
        this,
        [this, rowId, percent] {
            // After 10 and 30, an engine's 5 is dropped, and so is a second 30. The record is read
            // and changed inside the queued call, on the controller's thread, and start() empties
            // it for the next batch.
            auto shown = shownProgress.find(rowId);
            if (shown != shownProgress.end() && percent <= shown.value())
                return;
            shownProgress.insert(rowId, percent);
            emit rowProgress(rowId, percent);
        },
        Qt::QueuedConnection);
}

void BatchController::reportState(quint64 rowId, RowState state, const QString& message,
                                  const QString& outputPath)
{
    QMetaObject::invokeMethod(
        this,
        [this, rowId, state, message, outputPath] {
            // State and output path are stored before the signal, so a slot that asks for rowState
            // or rowOutputPath gets the new values. An empty path leaves an earlier one in place.
            rowStates.insert(rowId, state);
            if (!outputPath.isEmpty())
                rowOutputs.insert(rowId, outputPath);
            emit rowStateChanged(rowId, state, message);
        },
        Qt::QueuedConnection);
}

QString BatchController::rowOutputPath(quint64 rowId) const
{
    return rowOutputs.value(rowId);
}

void BatchController::cancelPublishedConverter()
{
    // The lock is held while the flag is set, so the pointer cannot be cleared by
    // clearPublishedConverter between the test and the use. With nothing published, the lowered
    // running flag alone carries the stop.
    QMutexLocker lock(&converterMutex);
    if (currentConverter)
        currentConverter->cancelled = true;
}

void BatchController::clearPublishedConverter()
{
    // Called after the task has ended, so that a later stop does not reach for a converter of a
    // past batch.
    QMutexLocker lock(&converterMutex);
    currentConverter = nullptr;
}
