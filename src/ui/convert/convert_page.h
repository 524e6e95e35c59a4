#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "conversion/conversion_job_request.h"
#include "conversion/convert_kinds.h"
#include "media/media_info.h"
#include "ui/convert/batch_controller.h"
#include "ui/convert/convert_file_table.h"
#include "ui/convert/convert_options_panel.h"

class BackgroundProbe;

class QLabel;
class QProgressBar;
class QPushButton;
class QUrl;

// The conversion page of one conversion kind: the composition of the file
// table, the options panel and the batch controller, with the drop area and
// the checks that come before a batch.
class ConvertPage : public QWidget, public KalembriteKinds, public ConvertOptionWidgets {
    Q_OBJECT
public:
    // Item data roles of a row's column-0 item.
    static constexpr int PathRole = ConvertFileTable::PathRole;
    static constexpr int RowIdRole = ConvertFileTable::RowIdRole;

    // Seams for tests; the real behaviour is the default.
    using MessageSink = std::function<void(QMessageBox::Icon icon, const QString& title,
                                           const QString& text)>;
    using DesktopOpener = std::function<bool(const QUrl& url)>;
    using OpenFilesDialog = std::function<QStringList(const QString& title, const QString& filter)>;
    using FolderDialog = std::function<QString(const QString& title)>; // empty when cancelled
    using JobRunner = BatchController::JobRunner;
    using OcrAvailability = std::function<bool(QString* why)>;
    using MergedImagesRunner = BatchController::MergedImagesRunner;
    // Probes a media row's file; called off the GUI thread.
    using MediaProbe = std::function<AVConvert::MediaInfo(const QString& path)>;

    explicit ConvertPage(QWidget* parent = nullptr);
    ~ConvertPage() override;

    // The translated task title of a kind.
    static QString convertTypeTitle(int type);
    static QString formatDuration(qint64 milliseconds);
    static QString trDisplayError(const QString& text);

    void applyConvertType();
    void retranslateUi();
    // Says in the empty folder field where files go without a chosen folder;
    // called again when the settings may have changed.
    void showDefaultOutputDir();

    QStringList acceptedExtensions() const;
    bool isAcceptedFile(const QString& path) const;
    QString fileDialogFilter() const;

    // Scans one folder (not its subfolders) and adds the files it accepts.
    void addFolder(const QString& folder);
    int rowOfActionButton(const QObject* button) const;
    // The row that carries this identity, or -1 when it is gone.
    int rowOfId(quint64 rowId) const;
    QProgressBar* rowProgressBar(int row) const;

    bool isBatchRunning() const;
    // Ends a running batch without a summary and waits until its task has
    // ended; row probes that have not started are dropped.
    void stopAndWait();

    void setMessageSink(MessageSink sink);
    void setDesktopOpener(DesktopOpener opener);
    void setFileDialogs(OpenFilesDialog openFiles, FolderDialog folder);
    void setJobRunner(JobRunner runner);
    void setOcrAvailability(OcrAvailability availability);
    void setMergedImagesRunner(MergedImagesRunner runner);
    void setMediaProbe(MediaProbe probe);

    // The details of new rows (picture size, duration, page count) arrive
    // later from the probe threads; this blocks until the probes of the rows
    // added so far have ended and shows their results now.
    void waitForRowInfo();

    // The option values a batch started now would use; only the options the
    // current kind shows are read, the others keep the request's defaults.
    Varnethert::ConversionJobRequest readRequestTemplate() const;

    // Written by the main window before it calls applyConvertType.
    int currentCategory = Image;
    int currentType = ImageToImage;

    QPushButton* backButton = nullptr;
    ConvertFileTable* fileTable = nullptr;
    QWidget* dropArea = nullptr;
    QLabel* dropIconLabel = nullptr;
    QLabel* dropTitleLabel = nullptr;
    QLabel* dropHintLabel = nullptr;
    QLabel* supportedFormatsLabel = nullptr;
    ConvertOptionsPanel* optionsPanel = nullptr;

signals:
    void backToHome();
    void currentTaskChanged(const QString& title, const QString& iconPath);
    void conversionBatchFinished(bool stopped);
    // Dropped files that the kind does not take were left out; `reason` says
    // which and why.
    void droppedFilesSkipped(const QString& reason);

public slots:
    void onAddFiles();
    void onAddFolder();
    void addFiles(const QStringList& files);
    void onRemoveSelected();
    void onClearAll();
    void onSelectAll();
    void onDeselectAll();
    void onStartConvert();
    void onStopConvert();

    // Row display; callable from any thread (posted to the page's thread).
    void updateRowProgress(quint64 rowId, int value);
    void markRowFailed(quint64 rowId, const QString& message);
    void markRowStopped(quint64 rowId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setupUi();
    void updateStartButton();
    // The page's texts of the current kind: column heads, supported formats,
    // icon and the task title it announces.
    void showKindTexts();
    void updateSupportedFormatsLabel();
    static QString backHomeIconPath();
    QString skippedFilesText(const QStringList& names) const;
    void fillRowInfo(int row, const QString& path);
    void showRowInfo(quint64 rowId, const QString& path, const QString& detail, const QString& format);
    void appendFileRow(const QString& path);
    void fitDropFrame();
    void removeRowAndRestoreDropArea(int row);
    void showDropAreaWhenEmpty();
    void openSourceFile(int row);
    void openOutputFolder(int row);
    void onBrowseOutputDir();
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    void setBatchControlsEnabled(bool enabled);
    void showRowState(quint64 rowId, BatchController::RowState state, const QString& message);
    void onConvertFinished(int succeeded, int failed, bool wasStopped);

    BackgroundProbe* rowProbe = nullptr;
    bool columnFitPending = false;
    MediaProbe mediaProbe;
    MessageSink messageSink;
    DesktopOpener desktopOpener;
    OpenFilesDialog openFilesDialog;
    FolderDialog folderDialog;
    OcrAvailability ocrAvailability;

    // The batch runs in the controller; the page keeps what the last batch
    // was started with and what it came to.
    BatchController* batch = nullptr;
    int successCount = 0;
    int failureCount = 0;
    bool stopped = false;
    Varnethert::ConversionJobRequest requestTemplate;
};
