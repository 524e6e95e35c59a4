#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QMutex>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "image/merged_images_pdf.h"

namespace Varnethert {
class IConverter;
}

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QUrl;

// The conversion page: the file table of one conversion kind, the options the
// kind uses, and the batch that converts the ticked rows one after another.
class ConvertPage : public QWidget, public KalembriteKinds {
    Q_OBJECT
public:
    // Item data roles of a row's column-0 item.
    static constexpr int PathRole = Qt::UserRole;
    static constexpr int RowIdRole = Qt::UserRole + 1;

    // Seams for tests; the real behaviour is the default.
    using MessageSink = std::function<void(QMessageBox::Icon icon, const QString& title,
                                           const QString& text)>;
    using DesktopOpener = std::function<bool(const QUrl& url)>;
    using OpenFilesDialog = std::function<QStringList(const QString& title, const QString& filter)>;
    using FolderDialog = std::function<QString(const QString& title)>; // empty when cancelled
    using JobRunner = std::function<Varnethert::ConversionJobResult(
        const Varnethert::ConversionJobRequest& request, const std::function<void(int)>& progress,
        const std::function<bool()>& keepGoing, Varnethert::IConverter** currentConverter,
        QMutex* converterMutex)>;
    using OcrAvailability = std::function<bool(QString* why)>;
    using MergedImagesRunner = std::function<ImageConvert::MergedImagesPdfResult(
        const QStringList& images, const QString& outputPath,
        const ImageConvert::MergedImagesProgress& progress, const std::function<bool()>& cancel)>;

    explicit ConvertPage(QWidget* parent = nullptr);
    ~ConvertPage() override;

    // The translated task title of a kind.
    static QString convertTypeTitle(int type);
    static QString formatDuration(qint64 milliseconds);
    static QString formatFileSize(qint64 bytes);
    static QString trDisplayError(const QString& text);

    void applyConvertType();
    void retranslateUi();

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
    // Ends a running batch without a summary and waits until its task has ended.
    void stopAndWait();

    void setMessageSink(MessageSink sink);
    void setDesktopOpener(DesktopOpener opener);
    void setFileDialogs(OpenFilesDialog openFiles, FolderDialog folder);
    void setJobRunner(JobRunner runner);
    void setOcrAvailability(OcrAvailability availability);
    void setMergedImagesRunner(MergedImagesRunner runner);

    // The option values a batch started now would use; only the options the
    // current kind shows are read, the others keep the request's defaults.
    Varnethert::ConversionJobRequest readRequestTemplate() const;

    // Written by the main window before it calls applyConvertType.
    int currentCategory = Image;
    int currentType = ImageToImage;

    QPushButton* backButton = nullptr;
    QHBoxLayout* firstOptionsRow = nullptr;
    QHBoxLayout* secondOptionsRow = nullptr;
    QTableWidget* fileTable = nullptr;
    QWidget* dropArea = nullptr;
    QLabel* dropIconLabel = nullptr;
    QLabel* dropTitleLabel = nullptr;
    QLabel* dropHintLabel = nullptr;
    QLabel* supportedFormatsLabel = nullptr;
    QWidget* optionsPanel = nullptr;
    QComboBox* formatCombo = nullptr;
    QComboBox* qualityLevelCombo = nullptr;
    QLabel* qualityLevelLabel = nullptr;
    QCheckBox* mergeCheck = nullptr;
    QLineEdit* outputDirEdit = nullptr;
    QPushButton* startButton = nullptr;
    QLabel* formatLabel = nullptr;
    QLabel* outputDirLabel = nullptr;
    QWidget* qualityRow = nullptr;
    QLabel* qualityLabel = nullptr;
    QSlider* qualitySlider = nullptr;
    QSpinBox* qualitySpin = nullptr;
    QWidget* scaleRow = nullptr;
    QLabel* scaleLabel = nullptr;
    QSlider* scaleSlider = nullptr;
    QSpinBox* scaleSpin = nullptr;
    QWidget* dpiRow = nullptr;
    QLabel* dpiLabel = nullptr;
    QComboBox* dpiCombo = nullptr;
    QWidget* gifRow = nullptr;
    QLabel* gifWidthLabel = nullptr;
    QComboBox* gifWidthCombo = nullptr;
    QLabel* gifFpsLabel = nullptr;
    QComboBox* gifFpsCombo = nullptr;
    QWidget* audioRow = nullptr;
    QLabel* audioBitrateLabel = nullptr;
    QComboBox* audioBitrateCombo = nullptr;
    QWidget* ocrRow = nullptr;
    QCheckBox* ocrCheck = nullptr;
    QLabel* ocrLanguageLabel = nullptr;
    QComboBox* ocrLanguageCombo = nullptr;
    QWidget* pdfRow = nullptr;
    QLabel* pdfModeLabel = nullptr;
    QComboBox* pdfModeCombo = nullptr;
    QLabel* pdfPasswordLabel = nullptr;
    QLineEdit* pdfPasswordEdit = nullptr;
    QLabel* pageRangeLabel = nullptr;
    QSpinBox* pageFromSpin = nullptr;
    QSpinBox* pageToSpin = nullptr;
    QPushButton* browseButton = nullptr;

signals:
    void backToHome();
    void currentTaskChanged(const QString& title, const QString& iconPath);
    void conversionBatchFinished(bool stopped);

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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setupUi();
    void updateStartButton();
    void updateSupportedFormatsLabel();
    static QString backHomeIconPath();
    static QString ocrToolTip();
    void fillRowInfo(int row, const QString& path);
    bool fillPdfPageCount(int row, const QString& path);
    void retryPendingPageCounts();
    void appendFileRow(const QString& path);
    void fitInfoColumns();
    void rememberRow(quint64 rowId, const QModelIndex& index);
    void fitPageRangeSpins();
    void retranslateRowStates();
    void placeOcrRow();
    void fitDropFrame();
    void removeRowAndRestoreDropArea(int row);
    void setAllRowsChecked(Qt::CheckState state);
    void showDropAreaWhenEmpty();
    void openSourceFile();
    void openOutputFolder();
    void onBrowseOutputDir();
    void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

    struct BatchTask {
        quint64 rowId = 0;
        QString path;
    };
    struct BatchOutcome {
        int successCount = 0;
        int failureCount = 0;
        bool stopped = false;
    };
    BatchOutcome runConversionBatch(const QList<BatchTask>& tasks,
                                    const Varnethert::ConversionJobRequest& request,
                                    const JobRunner& runner,
                                    const MergedImagesRunner& mergedRunner);
    BatchOutcome runMergedImagesToPdf(const QList<BatchTask>& tasks,
                                      const Varnethert::ConversionJobRequest& request,
                                      const MergedImagesRunner& mergedRunner);
    void convertFile(const BatchTask& task, const Varnethert::ConversionJobRequest& base,
                     const JobRunner& runner);
    void setBatchControlsEnabled(bool enabled);
    void cancelPublishedConverter();
    void onConvertFinished();

    quint64 nextRowId = 1;
    QHash<quint64, QPersistentModelIndex> rowIndexes;
    // PDF rows whose page count waits for the PDF lock (identity and path).
    QList<QPair<quint64, QString>> pendingPageCounts;
    QTimer* pageCountRetryTimer = nullptr;
    MessageSink messageSink;
    DesktopOpener desktopOpener;
    OpenFilesDialog openFilesDialog;
    FolderDialog folderDialog;
    JobRunner jobRunner;
    OcrAvailability ocrAvailability;
    MergedImagesRunner mergedImagesRunner;

    // Batch state. running is written on the GUI thread and read by the batch
    // task; the counts are written by the task and read once it has finished.
    std::atomic<bool> running{false};
    QFutureWatcher<void>* batchWatcher = nullptr;
    Varnethert::IConverter* currentConverter = nullptr;
    QMutex converterMutex;
    int successCount = 0;
    int failureCount = 0;
    bool stopped = false;
    Varnethert::ConversionJobRequest requestTemplate;
};
