/*
 * Runs the page where files are listed, options set and a batch started or stopped. The catalogue
 * entry for currentCategory and currentType decides which extensions are taken, which option rows
 * show and what the table headers say, so applyConvertType has to run after either value changes.
 * A table row carries an id in its column-0 item; the batch controller and the page counter report
 * back with that id, and rowOfId turns it into the present row or drops the report when the row is
 * gone. onStartConvert copies the ticked rows and the options into a task list and a request, and
 * onConvertFinished gives the controls back. Fixed texts are set in setupUi and again in
 * retranslateUi, so a new one belongs in both.
 */
#include "ui/convert_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>
#include <QThread>
#include <QVBoxLayout>

#include <optional>

#include "app/app_settings.h"
#include "conversion/catalogue/conversion_catalogue.h"
#include "conversion/catalogue/convert_type_icon.h"
#include "conversion/inputs/pdf_page_counter.h"

#include "media/media_probe.h"
#include "ocr/ocr_engine.h"

namespace {

// Column 0 is the name, 1 the size, 2 the detail (picture size, duration or pages), 3 the format,
// 4 the progress bar and 5 the buttons. setupUi's width list has one entry for each column after
// the first, so it changes together with this count.
constexpr int kColumnCount = 6;
// The main window's minimum width, which the page fills.
constexpr int kNarrowestPageWidth = 1280;
constexpr int kProgressColumn = 4;
constexpr int kButtonColumn = 5;

// What a row's progress bar shows beyond its percentage, kept so that a
// language change can say it again.
const char* const kRowStateProperty = "kmRowState";
// Holds the failure message as it was reported, before translation, so that retranslateRowStates
// can look it up again in the new language.
const char* const kRowMessageProperty = "kmRowMessage";

// Setting one of these three styles replaces the bar's whole sheet, so each repeats the border and
// font rules and differs only in its colours.
const char* const kProgressNormalStyle =
    "QProgressBar { border: none; border-radius: 3px; background: #f0f0f0; color: #666;"
    " text-align: center; font-size: 13px; }"
    "QProgressBar::chunk { background: #52c41a; border-radius: 3px; }";

const char* const kProgressDoneStyle =
    "QProgressBar { border: none; border-radius: 3px; background: #f6ffed; color: #52c41a;"
    " text-align: center; font-size: 13px; }"
    "QProgressBar::chunk { background: #d9f7be; border-radius: 3px; }";

// Used for stopped rows as well as for failed ones; the tooltip tells the two apart.
const char* const kProgressFailedStyle =
    "QProgressBar { border: none; border-radius: 3px; background: #fff1f0; color: #ff4d4f;"
    " text-align: center; font-size: 13px; }"
    "QProgressBar::chunk { background: #ffccc7; border-radius: 3px; }";

// Keeps the case of the name, so callers fold it themselves: "scan.tar.GZ" gives "GZ", and
// "README" gives an empty text.
QString fileSuffix(const QString& path)
{
    // The text after the last dot of the file name (not of the folder).
    return QFileInfo(path).suffix();
}

// Clears one flag and leaves the others, so the cell can still be selected and stays enabled.
void setItemNotEditable(QTableWidgetItem* item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

// The box has no parent yet; it gets one when its layout is attached to the options panel.
QComboBox* makeCombo(int minimumWidth)
{
    auto* combo = new QComboBox;
    combo->setMinimumWidth(minimumWidth);
    // Grows and shrinks with its texts, also after a language change.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// The layout makes the row the parent of the given widgets, so hiding the row hides them all and
// deleting it deletes them. The order of the list is the order from left to right.
QWidget* makeOptionRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    // Only as wide as its content: the stretch at the end of the panel row
    // takes the rest, so labels stay next to their controls.
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return row;
}

// The two connections form a loop that ends by itself: setValue emits nothing when the value is
// unchanged. Moving the slider to 40 sets the box to 40, whose signal sets the slider to 40 again,
// and there it stops.
void linkSliderAndSpin(QSlider* slider, QSpinBox* spin)
{
    QObject::connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
}

// A percent slider with its spin box, kept in step with each other.
void makePercentPair(int minimum, int maximum, int sliderWidth, int spinWidth, int value,
                     QSlider*& slider, QSpinBox*& spin)
{
    // Both pointers are output parameters, and the new widgets have no parent until the caller
    // puts them in a layout.
    slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setFixedWidth(sliderWidth);
    spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setSuffix(QStringLiteral("%"));
    spin->setFixedWidth(spinWidth);
    spin->setAlignment(Qt::AlignCenter);
    // The ranges are equal and already set at this point. Linking earlier would let one control's
    // default range clamp a value that it receives from the other.
    linkSliderAndSpin(slider, spin);
    spin->setValue(value);
    slider->setValue(value);
}

// Each control clamps to its own range, so a value of 120 on the 1 to 100 quality pair ends as 100
// in both.
void setQualityAndScale(QSpinBox* spin, QSlider* slider, int value)
{
    spin->setValue(value);
    slider->setValue(value);
}

// Stands in when no check has been set. `why` is handed on to the engine, and onStartConvert shows
// what it holds afterwards when the answer is false.
bool defaultOcrAvailability(QString* why)
{
    return Varnethert::ocrEngine().isAvailable(why);
}

} // namespace

// The batch controller comes first because the setters below forward to it and setupUi asks it
// whether a batch is running. Passing empty functions selects the default behaviour. messageSink
// is not set here: while it is empty, showMessage opens a real message box.
ConvertPage::ConvertPage(QWidget* parent) : QWidget(parent)
{
    batch = new BatchController(this);
    connect(batch, &BatchController::rowProgress, this, &ConvertPage::updateRowProgress);
    connect(batch, &BatchController::rowStateChanged, this, &ConvertPage::showRowState);
    connect(batch, &BatchController::finished, this, &ConvertPage::onConvertFinished);
    pageCounter = new PdfPageCounter(this);
    connect(pageCounter, &PdfPageCounter::counted, this, &ConvertPage::showPageCount);
    setDesktopOpener({});
    setFileDialogs({}, {});
    setJobRunner({});
    setOcrAvailability({});
    setMergedImagesRunner({});
    setupUi();
    setAcceptDrops(true);
}

// Waits while the child widgets still exist. They are deleted later, in the QWidget destructor,
// and stopAndWait still uses the start button, the table and the page counter.
ConvertPage::~ConvertPage()
{
    stopAndWait();
}

// ---------------------------------------------------------------------------
// Per-kind texts

QString ConvertPage::convertTypeTitle(int type)
{
    // An unknown type gets the general title. pageTitle is a runtime string, so lupdate can't
    // collect it from this call; its translation has to stand in the ConvertPage context by other
    // means.
    const Varnethert::ConversionKind* kind = Varnethert::conversionKind(type);
    return kind ? tr(kind->pageTitle) : tr("格式转换");
}

// Fractions of a second are cut off, and hours appear from 3600 seconds on. 3,599,999 ms is 3599 s
// and gives "59:59"; 3,661,000 ms gives "01:01:01"; 500 ms gives "00:00". Zero or a negative value
// means unknown and gives "-".
QString ConvertPage::formatDuration(qint64 milliseconds)
{
    if (milliseconds <= 0)
        return QStringLiteral("-");
    const qint64 seconds = milliseconds / 1000;
    // Two digits is a minimum width: 5 becomes "05", while 100 hours stay "100".
    const auto two = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(two(seconds % 3600 / 60), two(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60));
}

// Uses binary units and stops at MB. 1536 bytes give "1.50KB", 1048576 give "1.00MB" and 5 GiB
// give "5120.00MB". QString::number ignores the locale, so the decimal sign is a point in every
// language.
QString ConvertPage::formatFileSize(qint64 bytes)
{
    if (bytes < 1048576)
        return QString::number(double(bytes) / 1024.0, 'f', 2) + QStringLiteral("KB");
    return QString::number(double(bytes) / 1048576.0, 'f', 2) + QStringLiteral("MB");
}

// Tries three translation contexts in turn. translate() returns its source text when a context has
// no entry, so an unchanged result means "ask the next one", and a text that is unknown everywhere
// comes back as it was.
QString ConvertPage::trDisplayError(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Named so that the bytes outlive all three lookups; constData() points into this array.
    const QByteArray source = text.toUtf8();
    QString translated = QCoreApplication::translate("ConvErrors", source.constData());
    if (translated == text)
        translated = QCoreApplication::translate("Varnethert", source.constData());
    if (translated == text)
        translated = QCoreApplication::translate("PaddleOcrEngine", source.constData());
    return translated;
}

// The callers compare these entries with a lower-cased suffix and don't fold the list, so an
// upper-case entry would never match.
QStringList ConvertPage::acceptedExtensions() const
{
    return Varnethert::acceptedExtensionsFor(currentCategory, currentType);
}

// Judges by name alone and does not open the file. A name without a suffix is refused, and for
// "a.tar.gz" only "gz" counts.
bool ConvertPage::isAcceptedFile(const QString& path) const
{
    const QString suffix = fileSuffix(path).toLower();
    return !suffix.isEmpty() && acceptedExtensions().contains(suffix);
}

QString ConvertPage::fileDialogFilter() const
{
    const char* filter = Varnethert::dialogFilterFor(currentCategory, currentType);
    // The two parts are joined without anything between them, so the ";;" that Qt expects between
    // dialog filters has to be in one of the strings. The all-files entry lets other types be
    // picked; addFiles then leaves them out.
    return tr(filter ? filter : Varnethert::genericDialogFilter()) + tr(Varnethert::allFilesFilter());
}

// ---------------------------------------------------------------------------
// Layout

void ConvertPage::setupUi()
{
    // Child widgets inherit this white background, which is why the top bar, the labels and the
    // options panel set their own.
    setStyleSheet(QStringLiteral("background: white;"));
    auto* pageLayout = new QVBoxLayout(this);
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
    fileTable = new QTableWidget(0, kColumnCount, this);
    QHeaderView* header = fileTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Headers keep their normal weight when a row is selected; bold ones would
    // no longer fit the columns sized for them.
    header->setHighlightSections(false);
    // Entry column - 1 belongs to a column, as column 0 stretches over the remaining width. The
    // values for columns 1 to 3 are starting widths that fitInfoColumns may enlarge; 4 and 5 keep
    // theirs.
    const int widths[] = {80, 60, 80, 120, 110};
    for (int column = 1; column < kColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        fileTable->setColumnWidth(column, widths[column - 1]);
    }
    fileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The selection serves onRemoveSelected. What gets converted is decided by the tick in column
    // 0, which is independent of it.
    fileTable->setSelectionMode(QAbstractItemView::SingleSelection);
    fileTable->verticalHeader()->setVisible(false);
    fileTable->verticalHeader()->setDefaultSectionSize(50);
    fileTable->setShowGrid(true);
    fileTable->setFocusPolicy(Qt::NoFocus);
    fileTable->setStyleSheet(QStringLiteral(
        "QTableWidget { border: none; background: white; outline: none; gridline-color: #e2e8f0; }"
        "QTableWidget::item { padding: 8px 4px; background: white; }"
        "QTableWidget::item:selected { background: #fafafa; color: #333; }"
        "QTableWidget::item:hover { background: #f5f5f5; }"
        "QTableWidget::indicator { width: 16px; height: 16px; border: none; background: transparent; }"
        "QTableWidget::indicator:unchecked, QTableWidget::indicator:unchecked:hover"
        " { image: url(:/resources/icons/checkbox_unchecked.png); }"
        "QTableWidget::indicator:checked, QTableWidget::indicator:checked:hover"
        " { image: url(:/resources/icons/checkbox_checked.png); }"
        "QHeaderView::section { background: white; padding: 12px 8px; border: none;"
        " border-bottom: 1px solid #e0e0e0; font-weight: normal; color: #666; font-size: 14px; }"));
    // The table and the drop area have the same stretch and take turns: addFiles shows the table,
    // and showDropAreaWhenEmpty or onClearAll brings the drop area back.
    fileTable->hide();
    pageLayout->addWidget(fileTable, 1);

    // Drop area, shown while the table is empty.
    dropArea = new QWidget(this);
    dropArea->setObjectName(QStringLiteral("dropArea"));
    dropArea->setStyleSheet(QStringLiteral("background: white;"));
    auto* dropLayout = new QVBoxLayout(dropArea);
    dropLayout->addStretch();
    auto* dropFrame = new QWidget(dropArea);
    // The name is used twice: by the style sheet's selectors below and by fitDropFrame, which
    // finds the frame through it.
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
    // Has to come after the frame's layout and both of its labels exist, since it reads the
    // layout's margins and the label texts.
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
    optionsPanel = new QWidget(this);
    optionsPanel->setObjectName(QStringLiteral("optionsPanel"));
    optionsPanel->setAttribute(Qt::WA_StyledBackground, true);
    // Margins of 10 above and below and the spacing of 8 leave 80 pixels for the two option rows.
    optionsPanel->setFixedHeight(108);
    auto* panelLayout = new QVBoxLayout(optionsPanel);
    panelLayout->setContentsMargins(16, 10, 16, 10);
    panelLayout->setSpacing(8);

    // The controls from here on are created without a parent. They get the panel as parent when
    // the rows' layouts are added to panelLayout.
    formatLabel = new QLabel(tr("导出格式"));
    // Left empty here; applyConvertType fills it with the output formats of the kind.
    formatCombo = makeCombo(80);
    qualityLevelLabel = new QLabel(tr("输出质量"));
    qualityLevelCombo = makeCombo(75);
    // The request carries the index of the chosen entry, not its text, so the order has a meaning
    // and must match the list in retranslateUi.
    qualityLevelCombo->addItems({tr("原图"), tr("高清"), tr("标准")});
    mergeCheck = new QCheckBox(tr(Varnethert::defaultMergeText()));

    scaleLabel = new QLabel(tr("分辨率"));
    // 10 to 200 percent, starting at 100; the slider and the box are 100 pixels wide each.
    makePercentPair(10, 200, 100, 100, 100, scaleSlider, scaleSpin);
    scaleRow = makeOptionRow({scaleLabel, scaleSlider, scaleSpin});

    qualityLabel = new QLabel(tr("输出质量"));
    // 1 to 100 percent, starting at 95, until a kind with a quality preset replaces the value.
    makePercentPair(1, 100, 120, 80, 95, qualitySlider, qualitySpin);
    qualityRow = makeOptionRow({qualityLabel, qualitySlider, qualitySpin});

    dpiLabel = new QLabel(tr("DPI修改"));
    dpiCombo = makeCombo(90);
    // The number behind each entry goes into the request, and 0 stands for "leave as it is". This
    // entry has to stay first, because retranslateUi renames item 0.
    dpiCombo->addItem(tr("不调整"), 0);
    for (int dpi : {72, 96, 150, 200, 300, 600})
        dpiCombo->addItem(QStringLiteral("%1 DPI").arg(dpi), dpi);
    dpiRow = makeOptionRow({dpiLabel, dpiCombo});

    gifWidthLabel = new QLabel(tr("输出宽度"));
    gifWidthCombo = makeCombo(95);
    gifWidthCombo->addItem(tr("原始尺寸"), 0);
    for (int width : {320, 480, 640, 800, 1024})
        gifWidthCombo->addItem(QStringLiteral("%1px").arg(width), width);
    // Entry 2 is 480px: the original size is entry 0 and 320px is entry 1.
    gifWidthCombo->setCurrentIndex(2);
    gifFpsLabel = new QLabel(tr("帧率"));
    gifFpsCombo = makeCombo(75);
    for (int fps : {5, 10, 15, 20, 25, 30})
        gifFpsCombo->addItem(QStringLiteral("%1 fps").arg(fps), fps);
    // Entry 2 is 15 fps.
    gifFpsCombo->setCurrentIndex(2);
    gifRow = makeOptionRow({gifWidthLabel, gifWidthCombo, gifFpsLabel, gifFpsCombo});

    audioBitrateLabel = new QLabel(tr("质量"));
    audioBitrateCombo = makeCombo(100);
    for (int kbps : {64, 128, 192, 256, 320})
        audioBitrateCombo->addItem(QStringLiteral("%1kbps").arg(kbps), kbps);
    // Entry 1 is 128kbps.
    audioBitrateCombo->setCurrentIndex(1);
    audioRow = makeOptionRow({audioBitrateLabel, audioBitrateCombo});

    ocrCheck = new QCheckBox(tr("OCR识别(PaddleOCR)"));
    ocrCheck->setToolTip(ocrToolTip());
    ocrLanguageLabel = new QLabel(tr("语言"));
    ocrLanguageCombo = makeCombo(100);
    // The code stored with each entry goes into the request as the OCR language. retranslateUi
    // builds the same list again and finds the choice by this code, so both lists need the same
    // codes.
    ocrLanguageCombo->addItem(tr("中英混合"), QStringLiteral("ch"));
    ocrLanguageCombo->addItem(tr("English"), QStringLiteral("en"));
    ocrLanguageCombo->addItem(tr("繁體中文"), QStringLiteral("chinese_cht"));
    ocrLanguageCombo->addItem(tr("日本語"), QStringLiteral("japan"));
    ocrLanguageCombo->addItem(tr("한국어"), QStringLiteral("korean"));
    // toggled fires on a change only, so the state that belongs to the unticked box is set by
    // hand.
    ocrLanguageCombo->setEnabled(false);
    ocrLanguageLabel->setEnabled(false);
    connect(ocrCheck, &QCheckBox::toggled, this, [this](bool on) {
        ocrLanguageCombo->setEnabled(on);
        ocrLanguageLabel->setEnabled(on);
    });
    ocrRow = makeOptionRow({ocrCheck, ocrLanguageLabel, ocrLanguageCombo});

    pdfModeLabel = new QLabel(tr("模式"));
    pdfModeCombo = makeCombo(100);
    pdfModeCombo->addItem(tr("文字优先"), 0);
    pdfModeCombo->addItem(tr("版式优先"), 1);
    // Starts with the layout mode, entry 1, whose stored value is also 1.
    pdfModeCombo->setCurrentIndex(1);
    pdfPasswordLabel = new QLabel(tr("PDF密码"));
    pdfPasswordEdit = new QLineEdit;
    pdfPasswordEdit->setEchoMode(QLineEdit::Password);
    pdfPasswordEdit->setPlaceholderText(tr("加密PDF可选"));
    pdfPasswordEdit->setFixedWidth(120);
    pageRangeLabel = new QLabel(tr("页码"));
    pageFromSpin = new QSpinBox;
    // At its minimum a spin box shows the special text instead of the number. So 0 reads as an
    // open start or end, and readRequestTemplate passes it on as 0.
    pageFromSpin->setRange(0, 99999);
    pageFromSpin->setSpecialValueText(tr("起"));
    pageFromSpin->setFixedWidth(70);
    pageToSpin = new QSpinBox;
    pageToSpin->setRange(0, 99999);
    pageToSpin->setSpecialValueText(tr("止"));
    pageToSpin->setFixedWidth(70);
    fitPageRangeSpins();
    pdfRow = makeOptionRow({pdfModeLabel, pdfModeCombo, pdfPasswordLabel, pdfPasswordEdit,
                            pageRangeLabel, pageFromSpin, pageToSpin});

    auto* firstRow = new QHBoxLayout;
    // Kept because placeOcrRow moves ocrRow between the two rows later.
    firstOptionsRow = firstRow;
    firstRow->setSpacing(12);
    // A braced list in a for loop needs a single element type, so the labels, the combo boxes and
    // the check box are cast to QWidget*.
    for (QWidget* widget : {static_cast<QWidget*>(formatLabel), static_cast<QWidget*>(formatCombo),
                            static_cast<QWidget*>(qualityLevelLabel), static_cast<QWidget*>(qualityLevelCombo),
                            static_cast<QWidget*>(mergeCheck), scaleRow, qualityRow, dpiRow, gifRow,
                            audioRow, ocrRow, pdfRow})
        firstRow->addWidget(widget);
    firstRow->addStretch();
    // Attaches the row to the panel, which now becomes the parent of the widgets in it.
    panelLayout->addLayout(firstRow);

    outputDirLabel = new QLabel(tr("输出目录"));
    outputDirEdit = new QLineEdit;
    outputDirEdit->setReadOnly(true);
    outputDirEdit->setPlaceholderText(tr("默认与源文件相同目录"));
    outputDirEdit->setMinimumWidth(280);
    browseButton = new QPushButton;
    browseButton->setObjectName(QStringLiteral("browseBtn"));
    browseButton->setFixedSize(32, 28);
    browseButton->setToolTip(tr("选择输出目录"));
    browseButton->setIcon(QIcon(QStringLiteral(":/resources/icons/browse_folder.png")));
    browseButton->setIconSize(QSize(18, 18));
    connect(browseButton, &QPushButton::clicked, this, &ConvertPage::onBrowseOutputDir);
    startButton = new QPushButton;
    startButton->setFixedSize(120, 32);
    startButton->setCursor(Qt::PointingHandCursor);
    startButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: #52c41a; color: white; font-size: 15px; font-weight: bold;"
        " border: none; border-radius: 4px; }"
        "QPushButton:hover { background: #73d13d; }"
        "QPushButton:pressed { background: #389e0d; }"
        "QPushButton:disabled { background: #d9d9d9; }"));
    // One button serves both actions. The choice is made at the click from the controller's state
    // and not from the button's text, which changes with the language.
    connect(startButton, &QPushButton::clicked, this, [this] {
        if (isBatchRunning())
            onStopConvert();
        else
            onStartConvert();
    });
    auto* secondRow = new QHBoxLayout;
    secondOptionsRow = secondRow;
    secondRow->setSpacing(8);
    secondRow->addWidget(outputDirLabel);
    secondRow->addWidget(outputDirEdit);
    secondRow->addWidget(browseButton);
    secondRow->addStretch();
    secondRow->addWidget(startButton);
    panelLayout->addLayout(secondRow);

    // The first rule removes the page's white from all widgets in the panel. The #optionsPanel
    // selector is more specific and so still gives the panel its own background and top line.
    optionsPanel->setStyleSheet(QStringLiteral(
        "QWidget { background: transparent; }"
        "QWidget#optionsPanel { background: #fafafa; border-top: 1px solid #e8e8e8; }"
        "QLabel { background: transparent; color: #333; }"
        "QComboBox, QSpinBox, QLineEdit { border: 1px solid #d9d9d9; border-radius: 4px;"
        " padding: 4px 8px; background: white; min-height: 22px; }"
        "QComboBox { padding-right: 24px; }"
        "QSpinBox { padding-right: 18px; }"
        "QComboBox:hover, QSpinBox:hover, QLineEdit:hover,"
        " QComboBox:focus, QSpinBox:focus, QLineEdit:focus { border-color: #40a9ff; }"
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
        " width: 24px; border: none; }"
        "QComboBox::down-arrow { image: url(:/resources/arrow_down.png); width: 12px; height: 12px; }"
        "QComboBox QAbstractItemView { border: 1px solid #d9d9d9; background: white;"
        " selection-background-color: #e6f7ff; selection-color: #333; }"
        "QSpinBox::up-button, QSpinBox::down-button { width: 16px; background: transparent; border: none; }"
        "QSpinBox::up-arrow { image: url(:/resources/arrow_up.png); width: 10px; height: 10px; }"
        "QSpinBox::down-arrow { image: url(:/resources/arrow_down.png); width: 10px; height: 10px; }"
        "QCheckBox { spacing: 6px; color: #333; background: transparent; }"
        "QCheckBox::indicator { width: 16px; height: 16px; border: none; background: transparent; }"
        "QCheckBox::indicator:unchecked { image: url(:/resources/icons/checkbox_unchecked.png); }"
        "QCheckBox::indicator:checked { image: url(:/resources/icons/checkbox_checked.png); }"
        "QRadioButton::indicator { width: 16px; height: 16px; border: none; background: transparent; }"
        "QRadioButton::indicator:unchecked { image: url(:/resources/icons/radio_unchecked.png); }"
        "QRadioButton::indicator:checked { image: url(:/resources/icons/radio_checked.png); }"
        "QSlider::groove:horizontal { height: 4px; background: #e0e0e0; border-radius: 2px; }"
        "QSlider::handle:horizontal { width: 14px; height: 14px; background: #1890ff;"
        " border-radius: 7px; margin: -5px 0; }"
        "QSlider::handle:horizontal:hover { background: #40a9ff; }"
        "QSlider::sub-page:horizontal { background: #1890ff; border-radius: 2px; }"
        "QPushButton#browseBtn { border: 1px solid #d9d9d9; border-radius: 4px; background: white;"
        " font-weight: bold; color: #666; }"
        "QPushButton#browseBtn:hover { border-color: #40a9ff; color: #40a9ff; }"
        "QPushButton#browseBtn:pressed { background: #f0f0f0; }"));
    pageLayout->addWidget(optionsPanel);

    // Comes last because applyConvertType touches nearly all the widgets built above. The task
    // signal it emits during construction reaches no outside listener, as nobody can have
    // connected yet.
    updateStartButton();
    currentCategory = Image;
    currentType = ImageToImage;
    applyConvertType();
}

QString ConvertPage::ocrToolTip()
{
    // Two translation entries joined together. The second begins with the colon that ends the
    // first sentence, so a translation has to keep that split.
    return tr("用于扫描件/图片型 PDF。需 Python 3.9+。\n若 exe 旁 models\\ocr 已有 det.onnx / rec.onnx / ppocr_keys_v1.txt")
           + tr("：\n  pip install rapidocr-onnxruntime\n否则使用 PaddleOCR：\n  pip install paddlepaddle paddleocr");
}

// Has to run after each change of the special texts. A text 30 pixels wide needs 30 + 50 = 80,
// which beats the minimum of 70; one of 15 needs 65 and leaves the box at 70.
void ConvertPage::fitPageRangeSpins()
{
    // 70 pixels hold "起" and "止"; a longer translation of the open ends
    // widens the two boxes rather than being cut.
    for (QSpinBox* spin : {pageFromSpin, pageToSpin}) {
        const QFontMetrics metrics(spin->font());
        const int text = metrics.horizontalAdvance(spin->specialValueText());
        // padding 8 + 18, the arrows 16, the frame and the text margins.
        spin->setFixedWidth(qMax(70, text + 8 + 18 + 16 + 8));
    }
}

// Brings the page in line with currentCategory and currentType: formats, presets, visible options,
// texts, headers and icon. It may be called again at any time. An unknown type leaves the format
// list empty and hides the optional rows.
void ConvertPage::applyConvertType()
{
    using namespace Varnethert;
    const int type = currentType;
    const ConversionKind* kind = conversionKind(type);
    // Filling an emptied combo box selects its first entry, so the first format in the catalogue
    // is the kind's default.
    formatCombo->clear();
    if (kind) {
        formatCombo->addItems(kind->outputFormats);
        // A preset of 0 means the kind has none, and the control keeps the value it had under the
        // previous kind.
        if (kind->presetQuality > 0)
            setQualityAndScale(qualitySpin, qualitySlider, kind->presetQuality);
        if (kind->presetScale > 0)
            setQualityAndScale(scaleSpin, scaleSlider, kind->presetScale);
    }

    // A bit set with one bit for each group of options. With 0 for an unknown kind, every test
    // below fails.
    const unsigned rows = kind ? kind->options : 0;
    formatCombo->show();
    qualityLevelLabel->setVisible(rows & QualityLevelOption);
    qualityLevelCombo->setVisible(rows & QualityLevelOption);
    mergeCheck->setVisible(rows & MergeOption);
    qualityRow->setVisible(rows & QualityOption);
    gifRow->setVisible(rows & GifOption);
    audioRow->setVisible(rows & AudioOption);
    scaleRow->setVisible(rows & ScaleOption);
    dpiRow->setVisible(rows & DpiOption);
    ocrRow->setVisible(rows & OcrOption);
    pdfRow->setVisible(rows & PdfOption);
    // These two sit inside pdfRow, so they appear only when the kind has both PdfOption and
    // PdfModeOption.
    pdfModeLabel->setVisible(rows & PdfModeOption);
    pdfModeCombo->setVisible(rows & PdfModeOption);
    mergeCheck->setText(tr(kind && kind->mergeText ? kind->mergeText : defaultMergeText()));
    qualityLabel->setText(kind && kind->compression ? tr("压缩质量") : tr("输出质量"));
    // Measures the first row, so it must follow the visibility and text changes above; an earlier
    // call would work with the widths of the previous kind.
    placeOcrRow();

    const ConversionGroup* group = conversionGroup(currentCategory);
    // A category without a group borrows the headers of PdfToFile. group is dereferenced below
    // without a further check, so the catalogue must always contain that group.
    if (!group)
        group = conversionGroup(PdfToFile); // the document headers
    QStringList headers;
    for (const char* header : group->columnHeaders)
        headers.append(tr(header));
    fileTable->setHorizontalHeaderLabels(headers);
    // Needs the new headers in place, because their texts count towards the column widths.
    fitInfoColumns();

    updateSupportedFormatsLabel();
    const QString iconPath = convertTypeIcon(static_cast<ConvertType>(type));
    const QPixmap icon = QIcon(iconPath).pixmap(36, 36);
    // When the icon can't be loaded, the label keeps the picture it had.
    if (!icon.isNull())
        dropIconLabel->setPixmap(icon);
    // Sent after a language change too, since retranslateUi ends in this method, so that a
    // listener gets the title in the new language.
    emit currentTaskChanged(convertTypeTitle(type), iconPath);
}

void ConvertPage::retranslateUi()
{
    backButton->setText(tr("返回主界面"));
    backButton->setIcon(QIcon(backHomeIconPath()));
    dropTitleLabel->setText(tr("拖放文件到此处"));
    dropHintLabel->setText(tr("或点击「添加文件」"));
    fitDropFrame();
    formatLabel->setText(tr("导出格式"));
    qualityLevelLabel->setText(tr("输出质量"));
    // clear() resets the index to -1, so the choice is saved first. The clamp turns a saved -1
    // into entry 0.
    const int level = qualityLevelCombo->currentIndex();
    qualityLevelCombo->clear();
    qualityLevelCombo->addItems({tr("原图"), tr("高清"), tr("标准")});
    qualityLevelCombo->setCurrentIndex(qBound(0, level, qualityLevelCombo->count() - 1));
    scaleLabel->setText(tr("分辨率"));
    dpiLabel->setText(tr("DPI修改"));
    // Renaming the item in place keeps its stored number and the current choice, so this list
    // needs no rebuilding.
    dpiCombo->setItemText(0, tr("不调整"));
    gifWidthLabel->setText(tr("输出宽度"));
    gifWidthCombo->setItemText(0, tr("原始尺寸"));
    gifFpsLabel->setText(tr("帧率"));
    audioBitrateLabel->setText(tr("质量"));
    const QVariant ocrLanguage = ocrLanguageCombo->currentData();
    ocrLanguageCombo->clear();
    ocrLanguageCombo->addItem(tr("中英混合"), QStringLiteral("ch"));
    ocrLanguageCombo->addItem(tr("English"), QStringLiteral("en"));
    ocrLanguageCombo->addItem(tr("繁體中文"), QStringLiteral("chinese_cht"));
    ocrLanguageCombo->addItem(tr("日本語"), QStringLiteral("japan"));
    ocrLanguageCombo->addItem(tr("한국어"), QStringLiteral("korean"));
    // The language is found by its stored code. findData gives -1 when there is no match, which
    // becomes entry 0.
    ocrLanguageCombo->setCurrentIndex(qMax(0, ocrLanguageCombo->findData(ocrLanguage)));
    outputDirLabel->setText(tr("输出目录"));
    outputDirEdit->setPlaceholderText(tr("默认与源文件相同目录"));
    browseButton->setToolTip(tr("选择输出目录"));
    ocrCheck->setText(tr("OCR识别(PaddleOCR)"));
    ocrCheck->setToolTip(ocrToolTip());
    ocrLanguageLabel->setText(tr("语言"));
    pdfModeLabel->setText(tr("模式"));
    pdfModeCombo->setItemText(0, tr("文字优先"));
    pdfModeCombo->setItemText(1, tr("版式优先"));
    pdfPasswordLabel->setText(tr("PDF密码"));
    pdfPasswordEdit->setPlaceholderText(tr("加密PDF可选"));
    pageRangeLabel->setText(tr("页码"));
    pageFromSpin->setSpecialValueText(tr("起"));
    pageToSpin->setSpecialValueText(tr("止"));
    fitPageRangeSpins();
    retranslateRowStates();
    // During a batch the button is left alone, since onStopConvert may have put its "stopping"
    // text on it.
    if (!isBatchRunning())
        updateStartButton();
    // Last, because it sets the texts that depend on the kind: the merge and quality labels, the
    // headers, the supported formats and the task title.
    applyConvertType();
}

// Derives the text and icon from the controller's state, so it has to be called after that state
// has changed. It does not touch whether the button is enabled; the callers do that.
void ConvertPage::updateStartButton()
{
    startButton->setIconSize(QSize(16, 16));
    if (isBatchRunning()) {
        startButton->setText(tr("停止转换"));
        startButton->setIcon(QIcon(QStringLiteral(":/resources/icons/convert_stop.png")));
    } else {
        startButton->setText(tr("开始转换"));
        startButton->setIcon(QIcon(QStringLiteral(":/resources/icons/convert_start.png")));
    }
}

void ConvertPage::updateSupportedFormatsLabel()
{
    const QStringList extensions = acceptedExtensions();
    if (extensions.isEmpty()) {
        supportedFormatsLabel->clear();
        return;
    }
    // Shows the first ten at most. mid() simply returns what there is when the list is shorter;
    // with eleven entries, ten are shown and followed by the ellipsis.
    QString shown = extensions.mid(0, 10).join(QStringLiteral(" · ")).toUpper();
    if (extensions.size() > 10)
        shown += QStringLiteral(" …");
    supportedFormatsLabel->setText(tr("支持格式：%1").arg(shown));
}

// A picture in the resources folder next to the program takes precedence over the built-in one.
// The disk is checked at each call, so a language change can also pick up a different file.
QString ConvertPage::backHomeIconPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/icons/back_home.png");
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(":/resources/icons/back_home.png");
}

// ---------------------------------------------------------------------------
// File table

void ConvertPage::onAddFiles()
{
    const QStringList files = openFilesDialog(tr("添加文件"), fileDialogFilter());
    // An empty list means that the dialog was cancelled, and nothing is said about it.
    if (!files.isEmpty())
        addFiles(files);
}

void ConvertPage::onAddFolder()
{
    const QString folder = folderDialog(tr("选择文件夹"));
    if (!folder.isEmpty())
        addFolder(folder);
}

// Gives its own message when the folder holds nothing suitable, so that the user sees the folder
// name and the formats. Rows are added by addFiles, which also skips files that are already
// listed.
void ConvertPage::addFolder(const QString& folder)
{
    const QStringList extensions = acceptedExtensions();
    if (extensions.isEmpty()) {
        showMessage(QMessageBox::Information, tr("提示"), tr("当前转换类型没有可识别的输入格式"));
        return;
    }
    QStringList found;
    // Without QDir::Hidden in the filter, hidden files are left out of the listing.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (extensions.contains(entry.suffix().toLower()))
            found.append(entry.absoluteFilePath());
    }
    if (found.isEmpty()) {
        QString shown = extensions.mid(0, 10).join(QStringLiteral(", ")).toUpper();
        if (extensions.size() > 10)
            shown += tr(" 等");
        // cleanPath drops a trailing slash, without which the file name of "D:/in/" would be empty
        // instead of "in". Both values go into one arg() call, so a "%2" inside a folder name is
        // not taken for a placeholder.
        showMessage(QMessageBox::Information, tr("提示"),
                    tr("在文件夹 \"%1\" 中未找到支持的文件。\n\n当前支持的格式: %2")
                        .arg(QFileInfo(QDir::cleanPath(folder)).fileName(), shown));
        return;
    }
    // Sorts without regard to case. All paths share the folder, so the file names decide, and
    // names that differ only in case keep the order of the listing.
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    addFiles(found);
    qDebug().noquote() << "[ConvertPage] Added folder:" << folder << "matched:" << found.size() << "files";
}

// The common way in for the dialog, a folder and a drop. Refused files are dropped without a word
// as long as at least one is accepted; the message appears only when none is.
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
        // Compares the path text exactly. As rows are added within this loop, a path that occurs
        // twice in the incoming list is also added only once.
        bool listed = false;
        for (int row = 0; row < fileTable->rowCount() && !listed; ++row) {
            const QTableWidgetItem* item = fileTable->item(row, 0);
            listed = item && item->data(PathRole).toString() == path;
        }
        if (!listed)
            appendFileRow(path);
    }
    // Called once after the loop because it measures the cells of all rows.
    fitInfoColumns();
    qDebug() << "[ConvertPage] Added files, total:" << fileTable->rowCount();
}

// The OCR switch and language belong to the first options row. Where the
// kind's options there are too wide for the narrowest window (long
// translations of PDF to Word), they move to the second row, beside the
// output folder.
void ConvertPage::placeOcrRow()
{
    // The method compares the first row's minimum width with the room in the narrowest window and
    // moves ocrRow down when it doesn't fit.
    if (!firstOptionsRow || !secondOptionsRow || !ocrRow)
        return;
    // Puts the row back in its home position, just before pdfRow, so that each measurement starts
    // from the same arrangement. Otherwise an earlier move would stay in place after switching to
    // a shorter language.
    if (secondOptionsRow->indexOf(ocrRow) >= 0) {
        secondOptionsRow->removeWidget(ocrRow);
        firstOptionsRow->insertWidget(firstOptionsRow->indexOf(pdfRow), ocrRow);
    }
    // isHidden() reports an explicit hide. isVisible() would also be false for a row that is
    // merely waiting for the page to be shown, and the check would then be skipped.
    if (ocrRow->isHidden())
        return;
    // Discards the cached sizes, so that the new texts and visibilities count in the measurement.
    firstOptionsRow->invalidate();
    const QMargins margins = optionsPanel->layout()->contentsMargins();
    // With side margins of 16 this is 1280 - 32 = 1248 pixels. Hidden widgets take no room in a
    // box layout, so only the options of this kind are weighed against it.
    const int room = kNarrowestPageWidth - margins.left() - margins.right();
    if (firstOptionsRow->minimumSize().width() <= room)
        return;
    firstOptionsRow->removeWidget(ocrRow);
    secondOptionsRow->insertWidget(secondOptionsRow->indexOf(browseButton) + 1, ocrRow);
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
        // Applies the style sheet's font before measuring. Until a label has been shown or
        // polished, its font() need not have the styled size.
        label->ensurePolished();
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        // 2 * 2 is the border on both sides and 8 is spare room. A text of 220 pixels with margins
        // of 9 needs 220 + 18 + 4 + 8 = 250.
        width = qMax(width, needed + margins.left() + margins.right() + 2 * 2 + 8);
    }
    frame->setFixedSize(width, 148);
}

void ConvertPage::fitInfoColumns()
{
    // The size, detail and format columns keep their usual widths unless a
    // header or a value (a picture size, an hour-long duration, a translated
    // header) would be cut; then they grow to fit it.
    static const int usualWidths[] = {80, 60, 80};
    // The header gets its 14 pixels from the style sheet, so the size is set here by hand to
    // measure with the font that is drawn.
    QFont headerFont = fileTable->horizontalHeader()->font();
    headerFont.setPixelSize(14);
    const QFontMetrics headerMetrics(headerFont);
    const QFontMetrics cellMetrics(fileTable->font());
    for (int column = 1; column <= 3; ++column) {
        // Starts from the usual width each time, so a column also shrinks again once the long
        // value or header is gone.
        int width = usualWidths[column - 1];
        // Adds the 8 pixels of padding on both sides from the style sheet and 6 spare: a header of
        // 70 pixels needs 92 and widens a column of 80.
        if (const QTableWidgetItem* header = fileTable->horizontalHeaderItem(column))
            width = qMax(width, headerMetrics.horizontalAdvance(header->text()) + 2 * 8 + 6);
        for (int row = 0; row < fileTable->rowCount(); ++row) {
            if (const QTableWidgetItem* item = fileTable->item(row, column))
                width = qMax(width, cellMetrics.horizontalAdvance(item->text()) + 2 * 4 + 8);
        }
        fileTable->setColumnWidth(column, width);
    }
}

// The cells are created first, as fillRowInfo returns early when the detail or format item isn't
// there. The table takes ownership of the items and cell widgets. The caller has already checked
// the type and that the path isn't listed yet.
void ConvertPage::appendFileRow(const QString& path)
{
    const QFileInfo info(path);
    const int row = fileTable->rowCount();
    fileTable->insertRow(row);

    const QFileIconProvider iconProvider;
    auto* nameItem = new QTableWidgetItem(iconProvider.icon(info), info.fileName());
    nameItem->setData(PathRole, path);
    // The id stays with the file while row numbers shift as rows are removed. The counter only
    // goes up, so a late report for a removed row can't hit a newer one.
    const quint64 rowId = nextRowId++;
    nameItem->setData(RowIdRole, rowId);
    nameItem->setToolTip(path);
    // Makes the name cell tickable but not editable. New rows start ticked and so take part in the
    // next batch.
    nameItem->setFlags((nameItem->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    nameItem->setCheckState(Qt::Checked);
    fileTable->setItem(row, 0, nameItem);
    // Done after the row exists, because the persistent index must point to a real model row.
    rememberRow(rowId, fileTable->model()->index(row, 0));

    auto* sizeItem = new QTableWidgetItem(formatFileSize(info.size()));
    sizeItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItemNotEditable(sizeItem);
    fileTable->setItem(row, 1, sizeItem);

    auto* detailItem = new QTableWidgetItem(QStringLiteral("-"));
    detailItem->setTextAlignment(Qt::AlignCenter);
    setItemNotEditable(detailItem);
    fileTable->setItem(row, 2, detailItem);

    auto* formatItem = new QTableWidgetItem(fileSuffix(path).toUpper());
    formatItem->setTextAlignment(Qt::AlignCenter);
    formatItem->setForeground(QColor(QStringLiteral("#666666")));
    setItemNotEditable(formatItem);
    fileTable->setItem(row, 3, formatItem);

    fillRowInfo(row, path);

    // The cell containers' style names them alone: a bare declaration would also
    // reach the tooltips of the bar and the buttons and make them see-through.
    auto* progressBox = new QWidget;
    progressBox->setObjectName(QStringLiteral("rowProgressBox"));
    progressBox->setStyleSheet(QStringLiteral("QWidget#rowProgressBox { background: transparent; }"));
    auto* progressLayout = new QHBoxLayout(progressBox);
    progressLayout->setContentsMargins(8, 0, 8, 0);
    auto* progress = new QProgressBar;
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(true);
    progress->setFormat(QStringLiteral("%p%"));
    progress->setFixedHeight(16);
    progress->setStyleSheet(QLatin1String(kProgressNormalStyle));
    progressLayout->addWidget(progress);
    fileTable->setCellWidget(row, kProgressColumn, progressBox);

    auto* buttonBox = new QWidget;
    buttonBox->setObjectName(QStringLiteral("rowButtonBox"));
    buttonBox->setStyleSheet(QStringLiteral("QWidget#rowButtonBox { background: transparent; }"));
    auto* buttonLayout = new QHBoxLayout(buttonBox);
    buttonLayout->setContentsMargins(4, 0, 4, 0);
    buttonLayout->setSpacing(2);
    // A null action marks the delete button, which needs more than a plain slot call; the other
    // two connect straight to their methods.
    struct RowButton {
        QString tooltip;
        const char* icon;
        const char* hover;
        const char* pressed;
        void (ConvertPage::*action)();
    };
    const RowButton buttons[] = {
        {tr("打开原始文件"), ":/resources/btn_open_file.png", "#f0f0f0", "#e0e0e0", &ConvertPage::openSourceFile},
        {tr("打开输出目录"), ":/resources/btn_open_folder.png", "#f0f0f0", "#e0e0e0", &ConvertPage::openOutputFolder},
        {tr("删除"), ":/resources/btn_delete.png", "#fff1f0", "#ffccc7", nullptr},
    };
    for (const RowButton& rowButton : buttons) {
        auto* button = new QPushButton;
        button->setFixedSize(28, 28);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(QIcon(QLatin1String(rowButton.icon)));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(rowButton.tooltip);
        button->setStyleSheet(QStringLiteral(
            "QPushButton { border: none; background: transparent; border-radius: 4px; }"
            "QPushButton:hover { background: %1; }"
            "QPushButton:pressed { background: %2; }").arg(QLatin1String(rowButton.hover), QLatin1String(rowButton.pressed)));
        if (rowButton.action) {
            connect(button, &QPushButton::clicked, this, rowButton.action);
        } else {
            connect(button, &QPushButton::clicked, this, [this] {
                // The row is looked up at the time of the click. A row number captured at creation
                // would be wrong as soon as a row above it had been removed.
                const int clickedRow = rowOfActionButton(sender());
                if (clickedRow >= 0)
                    removeRowAndRestoreDropArea(clickedRow);
            });
        }
        buttonLayout->addWidget(button);
    }
    fileTable->setCellWidget(row, kButtonColumn, buttonBox);
}

// Fills the detail and format cells according to what the kind wants to show. Where a value can't
// be found out, the detail stays "-" and the format falls back to the upper-case suffix.
void ConvertPage::fillRowInfo(int row, const QString& path)
{
    if (row < 0 || row >= fileTable->rowCount())
        return;
    QTableWidgetItem* detailItem = fileTable->item(row, 2);
    QTableWidgetItem* formatItem = fileTable->item(row, 3);
    if (!detailItem || !formatItem)
        return;
    const QString suffix = fileSuffix(path);
    const Varnethert::FileDetail detail = Varnethert::fileDetailFor(currentCategory, currentType);
    if (detail == Varnethert::FileDetail::PictureSize) {
        QImageReader reader(path);
        reader.setAutoDetectImageFormat(true);
        // Asks for the dimensions alone instead of loading the picture. An unreadable file gives
        // an invalid size, and the "-" from appendFileRow stays.
        const QSize size = reader.size();
        if (size.isValid())
            detailItem->setText(QStringLiteral("%1\u00d7%2").arg(size.width()).arg(size.height()));
        formatItem->setText(suffix.toUpper());
    } else if (detail == Varnethert::FileDetail::VideoInfo || detail == Varnethert::FileDetail::AudioInfo) {
        const AVConvert::MediaInfo media = AVConvert::probeMediaInfo(path);
        // A duration of 0 or less appears as "-".
        detailItem->setText(formatDuration(media.durationMs));
        // Audio shows its bit rate in whole kbps, so 128000 gives "128 kbps". Video shows its
        // picture size, and only when both sides are known.
        if (detail == Varnethert::FileDetail::AudioInfo)
            formatItem->setText(media.audioBitrate > 0 ? QStringLiteral("%1 kbps").arg(media.audioBitrate / 1000)
                                                       : suffix.toUpper());
        else
            formatItem->setText(media.width > 0 && media.height > 0
                                    ? QStringLiteral("%1\u00d7%2").arg(media.width).arg(media.height)
                                    : suffix.toUpper());
    } else if (suffix.toLower() == QLatin1String("pdf")) {
        formatItem->setText(QStringLiteral("PDF"));
        // While a PDF conversion holds the PDF lock the count arrives later.
        const quint64 rowId = fileTable->item(row, 0) ? fileTable->item(row, 0)->data(RowIdRole).toULongLong() : 0;
        // A count that is available at once is shown here; otherwise it comes later through the
        // counted signal. Both ways end in showPageCount, and the id lets the late one find its
        // row.
        if (const std::optional<int> pages = pageCounter->count(rowId, path))
            showPageCount(rowId, *pages);
    } else {
        detailItem->setText(QStringLiteral("-"));
        formatItem->setText(suffix.toUpper());
    }
}

// By the time a count arrives the row may have moved or gone, so it is looked up by its id. A
// negative count leaves the "-" in place.
void ConvertPage::showPageCount(quint64 rowId, int pages)
{
    const int row = rowOfId(rowId);
    QTableWidgetItem* detail = row >= 0 ? fileTable->item(row, 2) : nullptr;
    if (detail && pages >= 0)
        detail->setText(QString::number(pages));
}

void ConvertPage::onRemoveSelected()
{
    QList<int> rows;
    // Selecting a row selects all its cells, so the same row number comes up once for each column;
    // the loop keeps one of each.
    const QModelIndexList indexes = fileTable->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    // Removes from the bottom up, because a removal shifts the rows below it. With rows 1 and 3,
    // taking 1 first would turn 3 into 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : std::as_const(rows))
        fileTable->removeRow(row);
    showDropAreaWhenEmpty();
}

void ConvertPage::onClearAll()
{
    // The entries in rowIndexes stay behind with invalid indexes. rowOfId treats them as gone, and
    // rememberRow sweeps them out later.
    fileTable->setRowCount(0);
    dropArea->show();
    fileTable->hide();
}

void ConvertPage::onSelectAll()
{
    setAllRowsChecked(Qt::Checked);
}

void ConvertPage::onDeselectAll()
{
    setAllRowsChecked(Qt::Unchecked);
}

// These ticks decide which rows onStartConvert takes.
void ConvertPage::setAllRowsChecked(Qt::CheckState state)
{
    for (int row = 0; row < fileTable->rowCount(); ++row) {
        if (QTableWidgetItem* item = fileTable->item(row, 0))
            item->setCheckState(state);
    }
}

// Climbs from the button through its parents until it meets the button box of a row. Null gives
// -1, which covers a slot that was called directly and so has no sender().
int ConvertPage::rowOfActionButton(const QObject* button) const
{
    if (!button)
        return -1;
    for (int row = 0; row < fileTable->rowCount(); ++row) {
        const QWidget* box = fileTable->cellWidget(row, kButtonColumn);
        for (const QObject* parent = button->parent(); box && parent; parent = parent->parent()) {
            if (parent == box)
                return row;
        }
    }
    return -1;
}

// Stores the way from an id to its row. The index has to be a column-0 index, as rowOfId reads the
// id back from that column's item.
void ConvertPage::rememberRow(quint64 rowId, const QModelIndex& index)
{
    // Rows cleared from outside (the main window empties the table when
    // another kind is chosen) leave invalid entries; drop them now and then.
    if (rowIndexes.size() > 2 * fileTable->rowCount() + 64) {
        // With 10 rows the sweep starts at 85 entries, so most insertions skip it. erase() returns
        // the next element, which is why the iterator advances separately only for entries that
        // stay.
        for (auto it = rowIndexes.begin(); it != rowIndexes.end();)
            it = it->isValid() ? std::next(it) : rowIndexes.erase(it);
    }
    rowIndexes.insert(rowId, QPersistentModelIndex(index));
}

int ConvertPage::rowOfId(quint64 rowId) const
{
    // The persistent index follows its row through removals above it and
    // becomes invalid when the row itself goes.
    const auto found = rowIndexes.constFind(rowId);
    if (found == rowIndexes.constEnd() || !found->isValid())
        return -1;
    const int row = found->row();
    // Checks the id on the item itself as well, so an index that is valid but now stands on
    // another file's item gives -1.
    const QTableWidgetItem* item = fileTable->item(row, 0);
    return item && item->data(RowIdRole).toULongLong() == rowId ? row : -1;
}

// Accepts -1 and any row out of range, so callers can pass the result of rowOfId straight in and
// test only the returned pointer.
QProgressBar* ConvertPage::rowProgressBar(int row) const
{
    if (row < 0 || row >= fileTable->rowCount())
        return nullptr;
    QWidget* box = fileTable->cellWidget(row, kProgressColumn);
    return box ? box->findChild<QProgressBar*>() : nullptr;
}

void ConvertPage::removeRowAndRestoreDropArea(int row)
{
    fileTable->removeRow(row);
    showDropAreaWhenEmpty();
}

// Switches in one direction only; going back to the table is up to addFiles.
void ConvertPage::showDropAreaWhenEmpty()
{
    if (fileTable->rowCount() == 0) {
        dropArea->show();
        fileTable->hide();
    }
}

// Relies on sender(), so it works only as a slot of a row's button. Called in any other way, it
// finds no row and returns.
void ConvertPage::openSourceFile()
{
    const int row = rowOfActionButton(sender());
    const QTableWidgetItem* item = row >= 0 ? fileTable->item(row, 0) : nullptr;
    if (!item)
        return;
    const QString path = item->data(PathRole).toString();
    // Checked at the click, since the file may have been moved or deleted after it was listed.
    if (QFileInfo::exists(path))
        desktopOpener(QUrl::fromLocalFile(path));
    else
        showMessage(QMessageBox::Warning, tr("提示"), tr("文件不存在：%1").arg(path));
}

void ConvertPage::openOutputFolder()
{
    const int row = rowOfActionButton(sender());
    const QTableWidgetItem* item = row >= 0 ? fileTable->item(row, 0) : nullptr;
    if (!item)
        return;
    // Uses the output folder as the field shows it now. When the field is empty, the folder of the
    // row's source file is opened instead.
    QString folder = outputDirEdit->text();
    if (folder.isEmpty())
        folder = QFileInfo(item->data(PathRole).toString()).absolutePath();
    if (QFileInfo(folder).isDir())
        desktopOpener(QUrl::fromLocalFile(folder));
    else
        showMessage(QMessageBox::Warning, tr("提示"), tr("目录不存在：%1").arg(folder));
}

void ConvertPage::onBrowseOutputDir()
{
    const QString folder = folderDialog(tr("选择输出目录"));
    // Cancelling keeps the folder chosen before.
    if (!folder.isEmpty())
        outputDirEdit->setText(folder);
}

// The drop area is a direct child of the page, so its geometry and the event position share the
// same coordinates. A click anywhere in the area counts, not just one on the dashed frame; the
// labels and the frame don't handle the press themselves and pass it up.
void ConvertPage::mousePressEvent(QMouseEvent* event)
{
    if (dropArea->isVisible() && dropArea->geometry().contains(event->position().toPoint())) {
        onAddFiles();
        return;
    }
    QWidget::mousePressEvent(event);
}

// One suitable local file is enough to accept the drag; dropEvent then picks out the files that
// fit. Without acceptance here Qt delivers no drop.
void ConvertPage::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && isAcceptedFile(url.toLocalFile())) {
            event->acceptProposedAction();
            return;
        }
    }
}

void ConvertPage::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime || !mime->hasUrls())
        return;
    QStringList files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        // Filtered before the hand-over, so a mixed drop adds what fits and a drop without any
        // suitable file stays unaccepted.
        if (url.isLocalFile() && isAcceptedFile(url.toLocalFile()))
            files.append(url.toLocalFile());
    }
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        addFiles(files);
    }
}

// An empty function brings the system dialogs back. The defaults capture the page, which is sound
// because the page itself holds them. A replacement has to return an empty result for a cancelled
// dialog, as the callers rely on it.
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
    messageSink = std::move(sink);
}

void ConvertPage::setDesktopOpener(DesktopOpener opener)
{
    desktopOpener = opener ? std::move(opener) : DesktopOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

// With a sink set, this returns at once. The real box runs its own event loop until it is closed,
// so code after a call waits for the user.
void ConvertPage::showMessage(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    if (messageSink) {
        messageSink(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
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
    batch->setJobRunner(std::move(runner));
}

// An empty function selects the check of the real OCR engine, so onStartConvert can call
// ocrAvailability without testing it.
void ConvertPage::setOcrAvailability(OcrAvailability availability)
{
    ocrAvailability = availability ? std::move(availability) : OcrAvailability(defaultOcrAvailability);
}

void ConvertPage::setMergedImagesRunner(MergedImagesRunner runner)
{
    batch->setMergedImagesRunner(std::move(runner));
}

// Changes nothing on the page and so can be called at any time. The kind, output folder and format
// are read for every kind; an unknown one gets no further options.
Varnethert::ConversionJobRequest ConvertPage::readRequestTemplate() const
{
    Varnethert::ConversionJobRequest request;
    request.type = currentType;
    request.outputDir = outputDirEdit->text();
    // The combo box may show "PDF" while the request gets "pdf".
    request.outputFormat = formatCombo->currentText().toLower();
    // Options the kind hides keep the request's defaults: a page range left
    // over from a PDF kind must not cut a presentation short, and OCR ticked
    // for one kind must not switch it on for another.
    using namespace Varnethert;
    const ConversionKind* kind = conversionKind(currentType);
    const unsigned rows = kind ? kind->options : 0;
    // Passes on the position in the list, which stays the same across languages, unlike the text.
    if (rows & QualityLevelOption)
        request.qualityLevel = qualityLevelCombo->currentIndex();
    if (rows & MergeOption)
        request.mergePages = mergeCheck->isChecked();
    if (rows & OcrOption) {
        request.ocrEnabled = ocrCheck->isChecked();
        request.ocrLanguage = ocrLanguageCombo->currentData().toString();
    }
    if (rows & PdfModeOption)
        request.pdfToWordMode = pdfModeCombo->currentData().toInt();
    if (rows & PdfOption) {
        request.pdfPassword = pdfPasswordEdit->text();
        request.startPage = pageFromSpin->value();
        request.endPage = pageToSpin->value();
    }
    if (rows & GifOption) {
        request.gifWidth = gifWidthCombo->currentData().toInt();
        request.gifFps = gifFpsCombo->currentData().toInt();
    }
    if (rows & AudioOption)
        request.audioBitrateKbps = audioBitrateCombo->currentData().toInt();
    if (rows & QualityOption)
        request.qualityPercent = qualitySpin->value();
    if (rows & ScaleOption)
        request.scalePercent = scaleSpin->value();
    if (rows & DpiOption)
        request.imageDpi = dpiCombo->currentData().toInt();
    return request;
}

// Goes from the empty list through a busy controller and the OCR check to the ticked rows, and
// nothing on the page changes until the controller has accepted the batch.
void ConvertPage::onStartConvert()
{
    if (fileTable->rowCount() == 0) {
        showMessage(QMessageBox::Information, tr("提示"), tr("请先添加要转换的文件"));
        return;
    }
    if (batch->isBusy())
        return;
    const Varnethert::ConversionKind* kind = Varnethert::conversionKind(currentType);
    // The box may still be ticked from another kind while it is hidden, so the tick counts only
    // when this kind offers OCR.
    if (ocrCheck->isChecked() && kind && (kind->options & Varnethert::OcrOption)) {
        QString why;
        if (!ocrAvailability(&why)) {
            showMessage(QMessageBox::Warning, tr("OCR 不可用"),
                        tr("%1\n\n请安装依赖后重试：\npip install -r ocr/requirements.txt\n（需已安装 Python 3.9+）").arg(why));
            return;
        }
    }
    // Copies the id and path of each ticked row in table order, so a task doesn't depend on row
    // numbers that may shift.
    QList<BatchController::Task> tasks;
    for (int row = 0; row < fileTable->rowCount(); ++row) {
        const QTableWidgetItem* item = fileTable->item(row, 0);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        const QString path = item->data(PathRole).toString();
        if (!path.isEmpty())
            tasks.append({item->data(RowIdRole).toULongLong(), path});
    }
    if (tasks.isEmpty()) {
        showMessage(QMessageBox::Information, tr("提示"), tr("请先勾选列表中要转换的文件（或添加新文件）"));
        return;
    }
    // Read once for the whole batch, so all tasks start from the same options.
    requestTemplate = readRequestTemplate();
    // When the controller refuses, the counts, the button and the controls stay as they were.
    if (!batch->start(tasks, requestTemplate))
        return;
    successCount = failureCount = 0;
    stopped = false;

    // The button stays usable because it now means stop. updateStartButton must come after
    // start(), as it asks the controller whether a batch runs.
    startButton->setEnabled(true);
    updateStartButton();
    setBatchControlsEnabled(false);
    qDebug() << "[ConvertPage] Starting conversion on worker thread, tasks:" << tasks.size();
}

void ConvertPage::updateRowProgress(quint64 rowId, int value)
{
    // Widgets may be touched only on their own thread, so a call from another one posts itself to
    // the page's thread. The values are captured by copy, and Qt drops the call if the page is
    // destroyed first.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, rowId, value] { updateRowProgress(rowId, value); },
                                  Qt::QueuedConnection);
        return;
    }
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    bar->setValue(qBound(0, value, 100));
    // Any value of 100 or more ends as "done", and a lower one returns the bar to its plain look,
    // which also clears the mark of an earlier run. So 150 is shown as 100 and done, and -5 as 0%.
    // An invalid QVariant removes the property.
    if (value < 100) {
        bar->setProperty(kRowStateProperty, QVariant());
        bar->setFormat(QStringLiteral("%p%"));
        bar->setStyleSheet(QLatin1String(kProgressNormalStyle));
    } else {
        bar->setProperty(kRowStateProperty, int(BatchController::RowState::Done));
        bar->setFormat(tr("✓ 完成"));
        bar->setStyleSheet(QLatin1String(kProgressDoneStyle));
    }
}

void ConvertPage::markRowFailed(quint64 rowId, const QString& message)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, rowId, message] { markRowFailed(rowId, message); },
                                  Qt::QueuedConnection);
        return;
    }
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    bar->setProperty(kRowStateProperty, int(BatchController::RowState::Failed));
    // Keeps the message as reported; the tooltip below gets the translated form.
    bar->setProperty(kRowMessageProperty, message);
    bar->setStyleSheet(QLatin1String(kProgressFailedStyle));
    bar->setFormat(tr("失败"));
    bar->setToolTip(failureText(message));
}

void ConvertPage::markRowStopped(quint64 rowId)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, rowId] { markRowStopped(rowId); }, Qt::QueuedConnection);
        return;
    }
    QProgressBar* bar = rowProgressBar(rowOfId(rowId));
    if (!bar)
        return;
    bar->setProperty(kRowStateProperty, int(BatchController::RowState::Stopped));
    // Removes the message of an earlier failure, which doesn't belong to a stopped row. The bar's
    // value stays where the conversion had got to.
    bar->setProperty(kRowMessageProperty, QVariant());
    bar->setStyleSheet(QLatin1String(kProgressFailedStyle));
    bar->setFormat(tr("失败"));
    bar->setToolTip(tr("已停止"));
}

// Handles the two states that end a row without success. The done look comes from
// updateRowProgress when the value reaches 100, so other states need nothing here.
void ConvertPage::showRowState(quint64 rowId, BatchController::RowState state, const QString& message)
{
    if (state == BatchController::RowState::Failed)
        markRowFailed(rowId, message);
    else if (state == BatchController::RowState::Stopped)
        markRowStopped(rowId);
}

// A failure message as the row shows it: an engine's or the job service's
// text in their contexts, else one of the page's own texts.
QString ConvertPage::failureText(const QString& message)
{
    const QString shown = trDisplayError(message);
    // An unchanged text was unknown in the engine contexts, so the page's own context gets the
    // last try. A text that is unknown there too is shown as reported.
    return shown == message && !message.isEmpty() ? tr(message.toUtf8().constData()) : shown;
}

// The texts that the batch put on the rows follow a language change. A failed
// job's message is translated again from the text the job reported, which
// only works when that text is still in the source language.
void ConvertPage::retranslateRowStates()
{
    for (int row = 0; row < fileTable->rowCount(); ++row) {
        QProgressBar* bar = rowProgressBar(row);
        if (!bar)
            continue;
        // Rows without a stored state show a bare percentage, which has no words to translate.
        const QVariant state = bar->property(kRowStateProperty);
        if (!state.isValid())
            continue;
        switch (BatchController::RowState(state.toInt())) {
        case BatchController::RowState::Done:
            bar->setFormat(tr("✓ 完成"));
            break;
        case BatchController::RowState::Failed:
            bar->setFormat(tr("失败"));
            bar->setToolTip(failureText(bar->property(kRowMessageProperty).toString()));
            break;
        case BatchController::RowState::Stopped:
            bar->setFormat(tr("失败"));
            bar->setToolTip(tr("已停止"));
            break;
        default:
            break;
        }
    }
}

// Locks what must not change under a running batch: leaving the page, the format and the table
// with its ticks and row buttons. The start button is left out because it serves as the stop
// button.
void ConvertPage::setBatchControlsEnabled(bool enabled)
{
    backButton->setEnabled(enabled);
    formatCombo->setEnabled(enabled);
    fileTable->setEnabled(enabled);
}

void ConvertPage::onStopConvert()
{
    // With nothing to stop, the button keeps its text. Otherwise it is disabled until
    // onConvertFinished or stopAndWait enables it again, so a second request can't be made by
    // clicking.
    if (!batch->stop())
        return;
    startButton->setText(tr("正在停止..."));
    startButton->setIcon(QIcon());
    startButton->setEnabled(false);
    qDebug() << "[ConvertPage] Stop requested";
}

void ConvertPage::onConvertFinished(int succeeded, int failed, bool wasStopped)
{
    successCount = succeeded;
    failureCount = failed;
    stopped = wasStopped;
    // Undoes the disabling from onStopConvert. updateStartButton asks the controller again, so the
    // button returns to "start" only if the controller no longer counts as running when it emits
    // finished.
    startButton->setEnabled(true);
    updateStartButton();
    setBatchControlsEnabled(true);
    const QString text = stopped ? tr("转换已停止。\n成功: %1 个\n失败: %2 个")
                                 : tr("转换完成。\n成功: %1 个\n失败: %2 个");
    // Without a sink this waits until the user closes the box, so conversionBatchFinished is
    // emitted only afterwards. The controls are already usable again by then.
    showMessage(QMessageBox::Information, tr("转换结果"), text.arg(successCount).arg(failureCount));
    emit conversionBatchFinished(stopped);
}

// Waits for the batch first and then for the page counter, which may have work even when no batch
// is running. It blocks the calling thread, hence the wait cursor.
void ConvertPage::stopAndWait()
{
    if (batch->isBusy()) {
        // Override cursors form a stack, so each set needs its restore; an early return between
        // the two would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        batch->stopAndWait();
        QApplication::restoreOverrideCursor();
        // The page may live on (it does in tests): give the controls back.
        startButton->setEnabled(true);
        updateStartButton();
        setBatchControlsEnabled(true);
    }
    // No page count may touch the PDF library once the program releases it.
    pageCounter->waitForDone();
}
