#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "image/merged_images_pdf.h"

namespace Varnethert {
class IConverter;
}

// The batch of the conversion page, outside the widgets: it owns the batch
// task and the thread it runs on, the state of every row of the batch, the
// slot through which a stop reaches a running PDF converter, and the stop
// itself. The page observes it through its signals, which always arrive on
// the controller's thread, in the order the batch produced them.
class BatchController : public QObject {
    Q_OBJECT
public:
    enum class RowState { Waiting, Running, Done, Failed, Stopped };
    Q_ENUM(RowState)

    struct Task {
        quint64 rowId = 0;
        QString path;
    };

    // Seams for tests; the real engines are the default.
    using JobRunner = std::function<Varnethert::ConversionJobResult(
        const Varnethert::ConversionJobRequest& request, const std::function<void(int)>& progress,
        const std::function<bool()>& keepGoing, Varnethert::IConverter** currentConverter,
        QMutex* converterMutex)>;
    using MergedImagesRunner = std::function<ImageConvert::MergedImagesPdfResult(
        const QStringList& images, const QString& outputPath,
        const ImageConvert::MergedImagesProgress& progress, const std::function<bool()>& cancel)>;

    explicit BatchController(QObject* parent = nullptr);
    ~BatchController() override;

    void setJobRunner(JobRunner runner);
    void setMergedImagesRunner(MergedImagesRunner runner);

    // A batch runs and no stop was asked.
    bool isRunning() const;
    // The batch task has not ended yet (also while a stopped batch finishes its file).
    bool isBusy() const;

    // Starts converting `tasks` with copies of `requestTemplate`; refused
    // (false) while a batch task exists.
    bool start(const QList<Task>& tasks, const Varnethert::ConversionJobRequest& requestTemplate);
    // Asks a running batch to stop: no later file starts, and a running PDF
    // converter is cancelled. False when no batch was running.
    bool stop();
    // Stops and blocks until the batch task has ended, without `finished`.
    void stopAndWait();

    // The state of a row of the last batch; Waiting for a row it never had.
    RowState rowState(quint64 rowId) const;
    // The file a finished row of the last batch wrote; empty when it wrote none.
    QString rowOutputPath(quint64 rowId) const;

signals:
    void rowProgress(quint64 rowId, int percent);
    void rowStateChanged(quint64 rowId, BatchController::RowState state, const QString& message);
    void finished(int successCount, int failureCount, bool stopped);

private:
    struct Outcome {
        int successCount = 0;
        int failureCount = 0;
        bool stopped = false;
    };

    Outcome runConversionBatch(const QList<Task>& tasks, const Varnethert::ConversionJobRequest& request,
                               const JobRunner& runner, const MergedImagesRunner& mergedRunner);
    Outcome runMergedImagesToPdf(const QList<Task>& tasks, const Varnethert::ConversionJobRequest& request,
                                 const MergedImagesRunner& mergedRunner);
    Varnethert::ConversionJobResult convertFile(const Task& task, const Varnethert::ConversionJobRequest& base,
                                                const JobRunner& runner);
    // Callable from the batch thread; delivered on the controller's thread.
    // Progress that would move a row backwards is dropped.
    void reportProgress(quint64 rowId, int percent);
    void reportState(quint64 rowId, RowState state, const QString& message = QString(),
                     const QString& outputPath = QString());
    void cancelPublishedConverter();
    void clearPublishedConverter();
    void onTaskFinished();

    JobRunner jobRunner;
    MergedImagesRunner mergedImagesRunner;
    QHash<quint64, RowState> rowStates;
    QHash<quint64, QString> rowOutputs;
    // The furthest progress each row of the batch has shown.
    QHash<quint64, int> shownProgress;

    // running is written on the controller's thread and read by the batch
    // task; the outcome is written by the task and read once it has finished.
    std::atomic<bool> running{false};
    // One thread of the batch's own: whatever waits on the global pool never
    // delays a start, and the jobs keep all of it for their own parallel work.
    QThreadPool batchThread;
    QFutureWatcher<void>* batchWatcher = nullptr;
    Varnethert::IConverter* currentConverter = nullptr;
    QMutex converterMutex;
    Outcome outcome;
};
