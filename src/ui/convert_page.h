#pragma once

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "conversion/conversion_job_request.h"
#include "conversion/convert_kinds.h"
#include "ui/convert/batch_controller.h"

class PdfPageCounter;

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
    using JobRunner = BatchController::JobRunner;
    using OcrAvailability = std::function<bool(QString* why)>;
    using MergedImagesRunner = BatchController::MergedImagesRunner;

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
    void markRowStopped(quint64 rowId);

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
    void showPageCount(quint64 rowId, int pages);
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

    void setBatchControlsEnabled(bool enabled);
    void showRowState(quint64 rowId, BatchController::RowState state, const QString& message);
    static QString failureText(const QString& message);
    void onConvertFinished(int succeeded, int failed, bool wasStopped);

    quint64 nextRowId = 1;
    QHash<quint64, QPersistentModelIndex> rowIndexes;
    PdfPageCounter* pageCounter = nullptr;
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
