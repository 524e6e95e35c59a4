/*
 * Runs the page where files are listed, given options and converted as a batch. Files come in
 * through a dialog, a folder or a drop, are filtered by the current category and type, and become
 * table rows whose details background probes fill in later. Starting reads the options panel into
 * one request template and hands the ticked rows to the batch controller, whose signals come back
 * as progress, row states and a final count. Rows are tracked by id rather than index wherever
 * work outlasts a call, since rows can go meanwhile. The category and type must be set before
 * anything that shows texts or filters files, because all of that reads them.
 */
#include "ui/convert/convert_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QUrl>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

#include "app/app_settings.h"
#include "jobs/catalogue/conversion_catalogue.h"
#include "jobs/catalogue/convert_type_icon.h"
#include "conversion/inputs/background_probe.h"
#include "conversion/inputs/pdf_page_counter.h"
#include "conversion/inputs/picture_size_probe.h"
#include "ui/convert/convert_file_table.h"
#include "ui/convert/convert_options_panel.h"
#include "ui/title_fitting_message_box.h"

#include "media/media_probe.h"
#include "ocr/ocr_engine.h"

namespace {

// "scan.tar.gz" gives "gz" and "README" gives an empty text. The case stays as it is, so callers
// fold it the way they need.
QString fileSuffix(const QString& path)
{
    // The text after the last dot of the file name (not of the folder).
    return QFileInfo(path).suffix();
}

// The check that setOcrAvailability() falls back to; `why` receives the reason that the OCR
// warning shows.
bool defaultOcrAvailability(QString* why)
{
    return Varnethert::ocrEngine().isAvailable(why);
}

} // namespace

ConvertPage::ConvertPage(QWidget* parent) : QWidget(parent)
{
    // The batch controller and the row probe come before the rest: the runner setters below pass
    // their functions on to `batch`, and setupUi() asks it for its state and connects the table to
    // `rowProbe`.
    batch = new BatchController(this);
    connect(batch, &BatchController::rowProgress, this, &ConvertPage::updateRowProgress);
    connect(batch, &BatchController::rowStateChanged, this, &ConvertPage::showRowState);
    connect(batch, &BatchController::finished, this, &ConvertPage::onConvertFinished);
    // Made before the table, so it goes first when the page does.
    rowProbe = new BackgroundProbe(this);
    // Each setter is called with an empty function to put its default in place, so the page works
    // without a caller setting any of them.
    setDesktopOpener({});
    setFileDialogs({}, {});
    setJobRunner({});
    setOcrAvailability({});
    setMergedImagesRunner({});
    setMediaProbe({});
    setupUi();
    setAcceptDrops(true);
}

ConvertPage::~ConvertPage()
{
    // Has to happen in this body, while the widgets and members that running work reports to still
    // exist; the base class deletes the child objects only afterwards.
    stopAndWait();
}

// ---------------------------------------------------------------------------
// Per-kind texts

QString ConvertPage::convertTypeTitle(int type)
{
    // A type without a catalogue entry gets the general title, so callers can use the result
    // unchecked.
    const Varnethert::ConversionKind* kind = Varnethert::conversionKind(type);
    return kind ? tr(kind->pageTitle) : tr("格式转换");
}

// Whole seconds, rounded down: 65,900 ms is 65 s and gives "01:05", 3,661,000 ms gives "01:01:01",
// and 400 ms gives "00:00". Zero and negative values, as for an unknown length, give "-".
QString ConvertPage::formatDuration(qint64 milliseconds)
{
    if (milliseconds <= 0)
        return QStringLiteral("-");
    const qint64 seconds = milliseconds / 1000;
    // Pads to at least two digits and cuts nothing off: 5 becomes "05", while 100 hours stay
    // "100".
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(two(seconds % 3600 / 60), two(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60));
}


QString ConvertPage::trDisplayError(const QString& text)
{
    return ConvertFileTable::trDisplayError(text);
}

QStringList ConvertPage::acceptedExtensions() const
{
    return Varnethert::acceptedExtensionsFor(currentCategory, currentType);
}

bool ConvertPage::isAcceptedFile(const QString& path) const
{
    // The list is searched with case in mind, so the suffix is lowered first: "PHOTO.JPG" is
    // looked up as "jpg". A file without a suffix is refused before the lookup.
    const QString suffix = fileSuffix(path).toLower();
    return !suffix.isEmpty() && acceptedExtensions().contains(suffix);
}

// Joins the filter of the kind, or the general one when it has none, with the entry for all files.
// Through that entry a user can pick files the kind doesn't take, so addFiles() checks them again.
QString ConvertPage::fileDialogFilter() const
{
    const char* filter = Varnethert::dialogFilterFor(currentCategory, currentType);
    return tr(filter ? filter : Varnethert::genericDialogFilter()) + tr(Varnethert::allFilesFilter());
}

// ---------------------------------------------------------------------------
// Layout

void ConvertPage::setupUi()
{
    setStyleSheet(QStringLiteral("background: white;"));
    auto* outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    // A window on a small screen may be narrower or lower than the page's
    // content: then the content scrolls, so that every control stays reachable.
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("pageScrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the window; without it the content would keep its own size and
    // leave the rest of the page blank.
    scrollArea->setWidgetResizable(true);
    outerLayout->addWidget(scrollArea);
    // Made without a parent, because the scroll area takes ownership of it at the end of this
    // method. Widgets made below with the page as parent move under it when its layout takes them.
    auto* content = new QWidget;
    auto* pageLayout = new QVBoxLayout(content);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);

    // Top bar.
    auto* topBar = new QWidget(this);
    topBar->setFixedHeight(48);
    topBar->setStyleSheet(QStringLiteral("background: #fafafa; border-bottom: 1px solid #eaeaea;"));
    auto* topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(12, 0, 12, 0);
    topLayout->setSpacing(8);
    backButton = new QPushButton(tr("返回主界面"), topBar);
    backButton->setCursor(Qt::PointingHandCursor);
    backButton->setIcon(QIcon(backHomeIconPath()));
    backButton->setIconSize(QSize(18, 18));
    backButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: 1px solid #d9d9d9; border-radius: 4px;"
        " padding: 4px 12px 4px 8px; font-size: 14px; color: #333; }"
        "QPushButton:hover { background: #f0f7ff; border-color: #1890ff; color: #1890ff; }"
        "QPushButton:pressed { background: #e6f4ff; }"));
    connect(backButton, &QPushButton::clicked, this, &ConvertPage::backToHome);
    topLayout->addWidget(backButton);
    topLayout->addStretch();
    pageLayout->addWidget(topBar);

    // File table.
    fileTable = new ConvertFileTable(this);
    fileTable->setRowActions({[this](int row) { openSourceFile(row); },
                              [this](int row) { openOutputFolder(row); },
                              [this](int row) { removeRowAndRestoreDropArea(row); }});
    // The table and the drop area take turns in the same space with the same stretch, and a new
    // page starts with the drop area.
    fileTable->hide();
    pageLayout->addWidget(fileTable, 1);
    // A row that goes takes its queued probes with it, however it goes.
    connect(fileTable->model(), &QAbstractItemModel::rowsAboutToBeRemoved, rowProbe,
            [this](const QModelIndex&, int first, int last) {
                // The signal comes while the rows are still in the table, so their ids can still
                // be read. Both `first` and `last` belong to the range.
                for (int row = first; row <= last; ++row)
                    rowProbe->forget(fileTable->idOfRow(row));
            });

    // Drop area, shown while the table is empty.
    dropArea = new QWidget(this);
    dropArea->setObjectName(QStringLiteral("dropArea"));
    dropArea->setStyleSheet(QStringLiteral("background: white;"));
    auto* dropLayout = new QVBoxLayout(dropArea);
    dropLayout->addStretch();
    auto* dropFrame = new QWidget(dropArea);
    // The style sheet below and fitDropFrame() both find the frame by this name; a change here has
    // to be made in all three places.
    dropFrame->setObjectName(QStringLiteral("dropFrame"));
    dropFrame->setFixedSize(200, 148);
    dropFrame->setCursor(Qt::PointingHandCursor);
    dropFrame->setAttribute(Qt::WA_StyledBackground, true);
    dropFrame->setStyleSheet(QStringLiteral(
        "QWidget#dropFrame { background: white; border: 2px dashed #d0d0d0; border-radius: 8px; }"
        "QWidget#dropFrame:hover { border-color: #1890ff; background: #f0f7ff; }"));
    auto* frameLayout = new QVBoxLayout(dropFrame);
    frameLayout->setAlignment(Qt::AlignCenter);
    frameLayout->setSpacing(8);
    dropIconLabel = new QLabel(dropFrame);
    dropIconLabel->setFixedHeight(44);
    dropIconLabel->setAlignment(Qt::AlignCenter);
    dropIconLabel->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    dropTitleLabel = new QLabel(tr("拖放文件到此处"), dropFrame);
    dropTitleLabel->setAlignment(Qt::AlignCenter);
    dropTitleLabel->setStyleSheet(QStringLiteral("font-size: 16px; color: #666; border: none; background: transparent;"));
    dropHintLabel = new QLabel(tr("或点击「添加文件」"), dropFrame);
    dropHintLabel->setAlignment(Qt::AlignCenter);
    dropHintLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #999; border: none; background: transparent;"));
    frameLayout->addWidget(dropIconLabel, 0, Qt::AlignCenter);
    frameLayout->addWidget(dropTitleLabel, 0, Qt::AlignCenter);
    frameLayout->addWidget(dropHintLabel, 0, Qt::AlignCenter);
    dropLayout->addWidget(dropFrame, 0, Qt::AlignHCenter);
    // Only possible from here on: it measures both labels and reads the margins of the frame's
    // layout.
    fitDropFrame();
    supportedFormatsLabel = new QLabel(dropArea);
    supportedFormatsLabel->setAlignment(Qt::AlignCenter);
    supportedFormatsLabel->setWordWrap(true);
    supportedFormatsLabel->setStyleSheet(QStringLiteral("font-size: 13px; color: #aaa; border: none; background: transparent;"));
    // Full width, so that the list wraps only when the page is too narrow for it.
    dropLayout->addWidget(supportedFormatsLabel);
    dropLayout->addStretch();
    pageLayout->addWidget(dropArea, 1);

    // Options panel.
    optionsPanel = new ConvertOptionsPanel(this);
    // The page names the panel's widgets as its own.
    static_cast<ConvertOptionWidgets&>(*this) = *optionsPanel;
    // These names are the page's copies of the panel's pointers, so the assignment above must come
    // before their first use.
    connect(browseButton, &QPushButton::clicked, this, &ConvertPage::onBrowseOutputDir);
    // One button serves for both starting and stopping; which of them a click means is decided at
    // the click, from the state of the batch.
    connect(startButton, &QPushButton::clicked, this, [this] {
        if (isBatchRunning())
            onStopConvert();
        else
            onStartConvert();
    });
    pageLayout->addWidget(optionsPanel);
    // The layout of `content` has to be set before this call, or Qt would not show the content
    // properly.
    scrollArea->setWidget(content);

    // The merge choice changes where files go by default, so the hint in the empty folder field
    // has to follow it.
    connect(mergeCheck, &QCheckBox::toggled, this, [this] { showDefaultOutputDir(); });

    updateStartButton();
    // The category and the type go together and are both set before applyConvertType(), which
    // reads them for the formats, the headers and the accepted files.
    currentCategory = Image;
    currentType = ImageToImage;
    applyConvertType();
}

// Called on a change of kind, of language or of the merge box. The tick counts only for images to
// PDF; for another kind it leaves the default folder alone.
void ConvertPage::showDefaultOutputDir()
{
    // Merged images go beside the first of them, never to the settings' folder.
    const bool merged = currentType == ImageToPdf && mergeCheck->isChecked();
    optionsPanel->showDefaultOutputDir(merged ? QString() : defaultOutputDir());
}

// For a change of kind only: applyKind() also sets the preset values and so replaces the user's
// choices. A change of language goes through showKind() instead.
void ConvertPage::applyConvertType()
{
    optionsPanel->applyKind(currentType);
    showKindTexts();
}

// The texts that depend on both the kind and the language, shared by applyConvertType() and
// retranslateUi(). It sets no option values, so it can run again at any time.
void ConvertPage::showKindTexts()
{
    using namespace Varnethert;
    const int type = currentType;
    const ConversionGroup* group = conversionGroup(currentCategory);
    if (!group)
        group = conversionGroup(PdfToFile); // the document headers
    // The catalogue holds untranslated texts, which are translated on each call so that the
    // headers follow the current language.
    QStringList headers;
    for (const char* header : group->columnHeaders)
        headers.append(tr(header));
    // Images to PDF lists pictures among documents: its detail column holds
    // their sizes, and its head says so.
    if (fileDetailFor(currentCategory, type) == FileDetail::PictureSize)
        headers[ConvertFileTable::DetailColumn] = tr("尺寸");
    fileTable->setColumnHeaders(headers);

    updateSupportedFormatsLabel();
    showDefaultOutputDir();
    const QString iconPath = convertTypeIcon(static_cast<ConvertType>(type));
    const QPixmap icon = QIcon(iconPath).pixmap(36, 36);
    // When the icon can't be loaded, the label keeps the picture it had.
    if (!icon.isNull())
        dropIconLabel->setPixmap(icon);
    // Also sent when only the language changes, so listeners can get the same kind again with a
    // new title.
    emit currentTaskChanged(convertTypeTitle(type), iconPath);
}

void ConvertPage::retranslateUi()
{
    backButton->setText(tr("返回主界面"));
    backButton->setIcon(QIcon(backHomeIconPath()));
    dropTitleLabel->setText(tr("拖放文件到此处"));
    dropHintLabel->setText(tr("或点击「添加文件」"));
    fitDropFrame();
    optionsPanel->retranslateUi();
    fileTable->retranslateRowStates();
    // Busy but no longer running means that a stop was asked for and the batch has not ended yet.
    // updateStartButton() knows only running or not, and would replace the "stopping" text with
    // the wrong one.
    if (batch->isBusy() && !isBatchRunning())
        startButton->setText(tr("正在停止..."));
    else
        updateStartButton();
    // The kind is the same: its texts change, the user's choices stay.
    optionsPanel->showKind(currentType);
    showKindTexts();
}

void ConvertPage::updateStartButton()
{
    optionsPanel->updateStartButton(isBatchRunning());
}

void ConvertPage::updateSupportedFormatsLabel()
{
    const QStringList extensions = acceptedExtensions();
    if (extensions.isEmpty()) {
        supportedFormatsLabel->clear();
        return;
    }
    // Shows ten extensions at most: with 12 the first ten and " …" appear, with exactly ten there
    // is no " …".
    QString shown = extensions.mid(0, 10).join(QStringLiteral(" · ")).toUpper();
    if (extensions.size() > 10)
        shown += QStringLiteral(" …");
    supportedFormatsLabel->setText(tr("支持格式：%1").arg(shown));
}

QString ConvertPage::backHomeIconPath()
{
    // A file in the folder of the program wins over the built-in picture, so the icon can be
    // replaced without a new build.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/icons/back_home.png");
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(":/resources/icons/back_home.png");
}

// ---------------------------------------------------------------------------
// File table

void ConvertPage::onAddFiles()
{
    // A cancelled dialog gives an empty list, which leaves the table as it is and shows no
    // message.
    const QStringList files = openFilesDialog(tr("添加文件"), fileDialogFilter());
    if (!files.isEmpty())
        addFiles(files);
}

void ConvertPage::onAddFolder()
{
    const QString folder = folderDialog(tr("选择文件夹"));
    if (!folder.isEmpty())
        addFolder(folder);
}

// Takes the files directly in the folder and does not go down into subfolders. Hidden files are
// left out too, as the listing doesn't ask for them.
void ConvertPage::addFolder(const QString& folder)
{
    const QStringList extensions = acceptedExtensions();
    if (extensions.isEmpty()) {
        showMessage(QMessageBox::Information, tr("提示"), tr("当前转换类型没有可识别的输入格式"));
        return;
    }
    QStringList found;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (extensions.contains(entry.suffix().toLower()))
            found.append(entry.absoluteFilePath());
    }
    if (found.isEmpty()) {
        QString shown = extensions.mid(0, 10).join(QStringLiteral(", ")).toUpper();
        if (extensions.size() > 10)
            shown += tr(" 等");
        // cleanPath() drops a trailing slash before the name is taken: "/data/in/" becomes
        // "/data/in" and shows as "in", where the uncleaned path would give an empty name.
        showMessage(QMessageBox::Information, tr("提示"),
                    tr("在文件夹 \"%1\" 中未找到支持的文件。\n\n当前支持的格式: %2")
                        .arg(QFileInfo(QDir::cleanPath(folder)).fileName(), shown));
        return;
    }
    // Sorted without regard to case, so "a.png" comes before "B.png". The sort is stable: names
    // that differ only in case keep the order of the listing.
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    addFiles(found);
    qDebug().noquote() << "[ConvertPage] Added folder:" << folder << "matched:" << found.size() << "files";
}

// The way into the table for dialog, folder and drop alike. Files that don't fit the kind are left
// out, with a message only when none fits; dropEvent() reports its skipped files itself.
void ConvertPage::addFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    QStringList accepted;
    for (const QString& path : files) {
        if (isAcceptedFile(path))
            accepted.append(path);
    }
    if (accepted.isEmpty()) {
        showMessage(QMessageBox::Information, tr("提示"),
                    tr("没有可添加的文件。请确认文件类型与当前转换功能匹配。"));
        return;
    }
    dropArea->hide();
    fileTable->show();
    for (const QString& path : accepted) {
        // Rows are appended one by one, so this check also catches a path that occurs twice in
        // `files`.
        if (!fileTable->listsPath(path))
            appendFileRow(path);
    }
    // One fit for the new rows with what is known now; the probe results ask for another one
    // through showRowInfo().
    fileTable->fitInfoColumns();
    qDebug() << "[ConvertPage] Added files, total:" << fileTable->rowCount();
}


// The dashed frame is 200 pixels wide unless its texts in the current
// language need more.
void ConvertPage::fitDropFrame()
{
    auto* frame = dropArea->findChild<QWidget*>(QStringLiteral("dropFrame"));
    if (!frame)
        return;
    const QMargins margins = frame->layout()->contentsMargins();
    int width = 200;
    for (QLabel* label : {dropTitleLabel, dropHintLabel}) {
        // Applies the style sheet to the label first; otherwise the font measured could be the
        // default one and not the one drawn.
        label->ensurePolished();
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // Text, margins, the 2-pixel border on both sides and 8 more. With margins of 9, a text of
        // 190 pixels needs 190 + 18 + 4 + 8 = 220 and widens the frame; one of 100 needs 130, so
        // the width stays 200.
        width = qMax(width, needed + margins.left() + margins.right() + 2 * 2 + 8);
    }
    frame->setFixedSize(width, 148);
}


void ConvertPage::appendFileRow(const QString& path)
{
    fillRowInfo(fileTable->appendFileRow(path), path);
}

// Starts at most one probe for the row, chosen by the kind's detail column first and by the PDF
// suffix after that. Other files get no probe and keep what the table gave them.
void ConvertPage::fillRowInfo(int row, const QString& path)
{
    // An id of 0 means that there is no such row. The cells are checked as well, since the results
    // are meant for them.
    const quint64 rowId = fileTable->idOfRow(row);
    if (rowId == 0 || !fileTable->item(row, ConvertFileTable::DetailColumn)
        || !fileTable->item(row, ConvertFileTable::FormatColumn))
        return;
    const QString suffix = fileSuffix(path).toUpper();
    const auto pictureSizeText = [](int width, int height) {
        return QStringLiteral("%1\u00d7%2").arg(width).arg(height);
    };
    // Every probe opens the file, which this thread never does (a FIFO would
    // block it for good): the probes run on their own threads and their results
    // come back to the row by its identity, and are dropped when the row is
    // gone by then.
    const Varnethert::FileDetail detail = Varnethert::fileDetailFor(currentCategory, currentType);
    if (detail == Varnethert::FileDetail::PictureSize) {
        // The first function runs on another thread and therefore holds only a copy of the path,
        // nothing of the page. The second one gets the result and may use the page.
        rowProbe->run<QSize>(rowId, [path] { return probePictureSize(path); },
                             [this, rowId, path, suffix, pictureSizeText](QSize size) {
                                 showRowInfo(rowId, path,
                                             size.isValid() ? pictureSizeText(size.width(), size.height())
                                                            : QStringLiteral("-"),
                                             suffix);
                             });
    } else if (detail == Varnethert::FileDetail::VideoInfo || detail == Varnethert::FileDetail::AudioInfo) {
        const bool audio = detail == Varnethert::FileDetail::AudioInfo;
        // The probe function is copied into the task, so a later setMediaProbe() doesn't change
        // the tasks already queued.
        rowProbe->run<AVConvert::MediaInfo>(
            rowId, [probe = mediaProbe, path] { return probe(path); },
            [this, rowId, path, suffix, audio, pictureSizeText](const AVConvert::MediaInfo& media) {
                // The suffix stays when the probe finds nothing better. Otherwise audio shows its
                // bitrate, 192,000 as "192 kbps", and video its picture size, such as 1920×1080.
                QString format = suffix;
                if (audio && media.audioBitrate > 0)
                    format = QStringLiteral("%1 kbps").arg(media.audioBitrate / 1000);
                else if (!audio && media.width > 0 && media.height > 0)
                    format = pictureSizeText(media.width, media.height);
                showRowInfo(rowId, path, formatDuration(media.durationMs), format);
            });
    } else if (suffix == QLatin1String("PDF")) {
        // The count waits for the PDF lock, which a running PDF conversion holds.
        rowProbe->run<int>(rowId, [path] { return PdfPageCounter::countPages(path); },
                           [this, rowId, path](int pages) {
                               // A negative number means that the pages could not be counted and
                               // shows as "-"; a count of 0 is shown as it is.
                               showRowInfo(rowId, path, pages >= 0 ? QString::number(pages) : QStringLiteral("-"),
                                           QStringLiteral("PDF"));
                           });
    }
}

void ConvertPage::showRowInfo(quint64 rowId, const QString& path, const QString& detail, const QString& format)
{
    // No fit is needed when the table did not take the values, or when one is already on its way.
    if (!fileTable->showRowInfo(rowId, path, detail, format) || columnFitPending)
        return;
    // Many results arrive at once after a folder is added: one fit for all.
    columnFitPending = true;
    // Runs once control is back in the event loop. Of 50 results handled before that, the first
    // sets the timer and the other 49 find the flag set. With the page as context, the call is
    // dropped if the page goes first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the fit, so that results arriving later can ask for a new one.
        columnFitPending = false;
        fileTable->fitInfoColumns();
    });
}

void ConvertPage::waitForRowInfo()
{
    rowProbe->finishPending();
    // The fit follows at once, so nothing is pending any more. A timer that is already set just
    // fits the columns a second time.
    columnFitPending = false;
    fileTable->fitInfoColumns();
}

void ConvertPage::onRemoveSelected()
{
    QList<int> rows;
    // The selection lists cells, so a row with several selected cells occurs several times and is
    // taken once. The selected rows count here, not the ticked ones.
    const QModelIndexList indexes = fileTable->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    // From the bottom up, as each removal moves the rows below it: with rows 1 and 3, removing 1
    // first would turn row 3 into row 2, and the wrong file would go.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : std::as_const(rows))
        fileTable->removeRow(row);
    showDropAreaWhenEmpty();
}

void ConvertPage::onClearAll()
{
    // Removing rows this way also sends the model's signal, so the queued probes of all rows are
    // forgotten here too.
    fileTable->setRowCount(0);
    dropArea->show();
    fileTable->hide();
}

void ConvertPage::onSelectAll()
{
    fileTable->setAllRowsChecked(Qt::Checked);
}

void ConvertPage::onDeselectAll()
{
    fileTable->setAllRowsChecked(Qt::Unchecked);
}


int ConvertPage::rowOfActionButton(const QObject* button) const
{
    return fileTable->rowOfActionButton(button);
}


int ConvertPage::rowOfId(quint64 rowId) const
{
    return fileTable->rowOfId(rowId);
}

QProgressBar* ConvertPage::rowProgressBar(int row) const
{
    return fileTable->rowProgressBar(row);
}

void ConvertPage::removeRowAndRestoreDropArea(int row)
{
    fileTable->removeRow(row);
    showDropAreaWhenEmpty();
}

void ConvertPage::showDropAreaWhenEmpty()
{
    if (fileTable->rowCount() == 0) {
        dropArea->show();
        fileTable->hide();
    }
}

void ConvertPage::openSourceFile(int row)
{
    // A row without a path is passed over in silence; a message appears only for a file that has
    // since gone from the disk.
    const QString path = fileTable->pathOfRow(row);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path))
        desktopOpener(QUrl::fromLocalFile(path));
    else
        showMessage(QMessageBox::Warning, tr("提示"), tr("文件不存在：%1").arg(path));
}

void ConvertPage::openOutputFolder(int row)
{
    const QString path = fileTable->pathOfRow(row);
    if (path.isEmpty())
        return;
    // The folder of the file this row's last run wrote (which may carry a
    // " (2)" when another row of the batch had the same name), else the
    // folder that a run would write to.
    const QString written = batch->rowOutputPath(fileTable->idOfRow(row));
    // First choice is the folder of the last written file, then the folder field as it reads now,
    // then the folder of the source. A file written to "/out/a (2).pdf" opens "/out", even if the
    // field has changed since.
    QString folder = written.isEmpty() ? outputDirEdit->text() : QFileInfo(written).absolutePath();
    if (folder.isEmpty())
        folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        desktopOpener(QUrl::fromLocalFile(folder));
    else
        showMessage(QMessageBox::Warning, tr("提示"), tr("目录不存在：%1").arg(folder));
}

void ConvertPage::onBrowseOutputDir()
{
    const QString folder = folderDialog(tr("选择输出目录"));
    // Reached only with a chosen folder; cancelling the dialog keeps the one already in the field.
    if (!folder.isEmpty())
        outputDirEdit->setText(folder);
}

void ConvertPage::mousePressEvent(QMouseEvent* event)
{
    // The whole drop area reacts, not only the dashed frame. The event's position is relative to
    // the page, so it is mapped into the area before the comparison. Once the table is shown the
    // area is hidden, and clicks take their usual way.
    if (dropArea->isVisible() && dropArea->rect().contains(dropArea->mapFrom(this, event->position().toPoint()))) {
        onAddFiles();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ConvertPage::dragEnterEvent(QDragEnterEvent* event)
{
    // Any local file may come in: the drop says which ones the kind skips.
    const QMimeData* mime = event->mimeData();
    // A drag that isn't accepted here never reaches dropEvent(). One local file among the URLs is
    // enough to accept it.
    if (!mime || !mime->hasUrls())
        return;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

// Sorts the local files into those the kind takes and those it skips, and ignores other URLs. A
// drop with both adds the first and reports the second.
void ConvertPage::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return;
    QStringList files;
    QStringList skipped;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        if (isAcceptedFile(url.toLocalFile()))
            files.append(url.toLocalFile());
        else
            skipped.append(QFileInfo(url.toLocalFile()).fileName());
    }
    if (files.isEmpty() && skipped.isEmpty())
        return;
    event->acceptProposedAction();
    // The files were already checked with isAcceptedFile(), so addFiles() doesn't show its
    // "nothing to add" message on top of the skipped notice.
    if (!files.isEmpty())
        addFiles(files);
    if (!skipped.isEmpty())
        emit droppedFilesSkipped(skippedFilesText(skipped));
}

// One skipped file is named alone. Several are counted, with three names at most: five files give
// the number 5 and "a, b, c, …". The caller must pass at least one name.
QString ConvertPage::skippedFilesText(const QStringList& names) const
{
    if (names.size() == 1)
        return tr("已跳过 %1：“%2”不支持此类文件").arg(names.first(), convertTypeTitle(currentType));
    constexpr int kNamesShown = 3;
    QString shown = names.mid(0, kNamesShown).join(QStringLiteral(", "));
    if (names.size() > kNamesShown)
        shown += QStringLiteral(", …");
    // The number goes in first and the two texts together in one arg() call, so a "%3" inside a
    // file name is not taken for a place to fill.
    return tr("已跳过 %1 个文件（%2）：“%3”不支持此类文件")
        .arg(names.size())
        .arg(shown, convertTypeTitle(currentType));
}

// Each function can be replaced on its own; an empty one brings back the Qt dialog. A replacement
// reports a cancelled choice as an empty list or an empty text, which is what the callers test
// for.
void ConvertPage::setFileDialogs(OpenFilesDialog openFiles, FolderDialog folder)
{
    openFilesDialog = openFiles ? std::move(openFiles) : OpenFilesDialog([this](const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileNames(this, title, QString(), filter);
    });
    folderDialog = folder ? std::move(folder) : FolderDialog([this](const QString& title) {
        return QFileDialog::getExistingDirectory(this, title, QString(), QFileDialog::ShowDirsOnly);
    });
}

void ConvertPage::setMessageSink(MessageSink sink)
{
    // An empty sink is kept as it is and makes showMessage() use a message box.
    messageSink = std::move(sink);
}

void ConvertPage::setDesktopOpener(DesktopOpener opener)
{
    desktopOpener = opener ? std::move(opener) : DesktopOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

// Without a sink this returns only after the user closes the box, and events are handled
// meanwhile. Callers therefore bring their state in order before calling it.
void ConvertPage::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    if (messageSink) {
        messageSink(icon, title, text);
        return;
    }
    TitleFittingMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
}

// ---------------------------------------------------------------------------
// Batch

bool ConvertPage::isBatchRunning() const
{
    return batch->isRunning();
}

void ConvertPage::setJobRunner(JobRunner runner)
{
    // Passed on even when empty: the page holds no default of its own here, unlike for the OCR
    // check and the media probe.
    batch->setJobRunner(std::move(runner));
}

void ConvertPage::setOcrAvailability(OcrAvailability availability)
{
    ocrAvailability = availability ? std::move(availability) : OcrAvailability(defaultOcrAvailability);
}

void ConvertPage::setMergedImagesRunner(MergedImagesRunner runner)
{
    batch->setMergedImagesRunner(std::move(runner));
}

void ConvertPage::setMediaProbe(MediaProbe probe)
{
    mediaProbe = probe ? std::move(probe) : MediaProbe(&AVConvert::probeMediaInfo);
}

Varnethert::ConversionJobRequest ConvertPage::readRequestTemplate() const
{
    return optionsPanel->readRequestTemplate(currentType);
}

// Everything that can refuse the start comes before the page changes, so after an early return the
// controls and counts are as they were.
void ConvertPage::onStartConvert()
{
    if (fileTable->rowCount() == 0) {
        showMessage(QMessageBox::Information, tr("提示"), tr("请先添加要转换的文件"));
        return;
    }
    // A batch that is still stopping is busy as well, so no second one can start beside it.
    if (batch->isBusy())
        return;
    const Varnethert::ConversionKind* kind = Varnethert::conversionKind(currentType);
    // The tick alone is not enough, as it only has a meaning for kinds with the OCR option. Other
    // kinds start without the check, even where OCR is not installed.
    if (ocrCheck->isChecked() && kind && (kind->options & Varnethert::OcrOption)) {
        QString why;
        if (!ocrAvailability(&why)) {
            showMessage(QMessageBox::Warning, tr("OCR 不可用"),
                        tr("%1\n\n请安装依赖后重试：\npython3，以及 tesseract 与所需语言包\n"
                           "（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）").arg(why));
            return;
        }
    }
    const QList<BatchController::Task> tasks = fileTable->tickedFiles();
    if (tasks.isEmpty()) {
        showMessage(QMessageBox::Information, tr("提示"), tr("请先勾选列表中要转换的文件（或添加新文件）"));
        return;
    }
    // Read once for the whole batch; what the user changes in the panel afterwards doesn't alter
    // this template.
    requestTemplate = readRequestTemplate();
    if (!batch->start(tasks, requestTemplate))
        return;
    successCount = failureCount = 0;
    stopped = false;

    // The button stays usable during the batch, since it now stops it. Its text is updated only
    // after start(), because it depends on whether the batch is running.
    startButton->setEnabled(true);
    updateStartButton();
    setBatchControlsEnabled(false);
    qDebug() << "[ConvertPage] Starting conversion on worker thread, tasks:" << tasks.size();
}

void ConvertPage::updateRowProgress(quint64 rowId, int value)
{
    // Widgets may be used only on the page's own thread. A call from another one queues itself
    // there with copies of its arguments and returns at once; if the page goes first, the queued
    // call is dropped.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, rowId, value] { updateRowProgress(rowId, value); },
                                  Qt::QueuedConnection);
        return;
    }
    fileTable->showProgress(rowId, value);
}

void ConvertPage::markRowFailed(quint64 rowId, const QString& message)
{
    // Moves to the page's thread in the same way as updateRowProgress(), with a copy of the
    // message.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, rowId, message] { markRowFailed(rowId, message); },
                                  Qt::QueuedConnection);
        return;
    }
    fileTable->showFailed(rowId, message);
}

void ConvertPage::markRowStopped(quint64 rowId)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, rowId] { markRowStopped(rowId); }, Qt::QueuedConnection);
        return;
    }
    fileTable->showStopped(rowId);
}

// Passes the state on to the table. Only failed, stopped and done with a message are acted on; for
// the others nothing changes here.
void ConvertPage::showRowState(quint64 rowId, BatchController::RowState state, const QString& message)
{
    if (state == BatchController::RowState::Failed)
        markRowFailed(rowId, message);
    else if (state == BatchController::RowState::Stopped)
        markRowStopped(rowId);
    else if (state == BatchController::RowState::Done && !message.isEmpty())
        fileTable->showDoneNote(rowId, message);
}

// Locks what must stay as it is during a batch: the page's kind, the format and the list. The
// start button is left out, because it has to stay usable for stopping.
void ConvertPage::setBatchControlsEnabled(bool enabled)
{
    backButton->setEnabled(enabled);
    formatCombo->setEnabled(enabled);
    fileTable->setEnabled(enabled);
}

void ConvertPage::onStopConvert()
{
    // False means that there was nothing to stop, and the button must then keep its text.
    if (!batch->stop())
        return;
    startButton->setText(tr("正在停止..."));
    startButton->setIcon(QIcon());
    // Disabled so that stopping is asked for once; onConvertFinished() or stopAndWait() enables it
    // again.
    startButton->setEnabled(false);
    qDebug() << "[ConvertPage] Stop requested";
}

// The controls are given back before the result is shown, as the message box holds this method up
// until it is closed. The signal goes out last, so its listeners act after the user has seen the
// counts.
void ConvertPage::onConvertFinished(int succeeded, int failed, bool wasStopped)
{
    successCount = succeeded;
    failureCount = failed;
    stopped = wasStopped;
    startButton->setEnabled(true);
    updateStartButton();
    setBatchControlsEnabled(true);
    const QString text = stopped ? tr("转换已停止。\n成功: %1 个\n失败: %2 个")
                                 : tr("转换完成。\n成功: %1 个\n失败: %2 个");
    showMessage(QMessageBox::Information, tr("转换结果"), text.arg(successCount).arg(failureCount));
    emit conversionBatchFinished(stopped);
}

// The batch ends before the probes do: a page count may be waiting for the PDF lock that a running
// conversion holds, and can't finish until that is released. The probes are stopped even when no
// batch is running.
void ConvertPage::stopAndWait()
{
    if (batch->isBusy()) {
        // The next call blocks this thread until the work has ended, so the page can't respond
        // meanwhile. The override is put on a stack, so each set needs its restore.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        batch->stopAndWait();
        QApplication::restoreOverrideCursor();
        // The page may live on (it does in tests): give the controls back.
        startButton->setEnabled(true);
        updateStartButton();
        setBatchControlsEnabled(true);
    }
    // No page count may touch the PDF library once the program releases it,
    // and the probes still queued are not worth waiting for.
    rowProbe->stop();
}
