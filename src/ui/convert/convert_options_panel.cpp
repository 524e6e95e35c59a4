/*
 * Builds the options area below the conversion page's file table and turns its controls into a job
 * request. The constructor creates the controls for every kind once; a change of kind only shows,
 * hides and relabels them by the bit mask that conversionKind() supplies. applyKind loads a kind's
 * formats and presets and hands over to showKind, which ends by deciding in which row the OCR
 * controls fit. readRequestTemplate tests the same mask, so a control that is hidden for a kind
 * does not reach the request. Texts can be set again at run time without losing the selections.
 */
#include "ui/convert/convert_options_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidgetItem>

#include "jobs/catalogue/conversion_catalogue.h"

namespace {

// The page's width in the narrowest usual window: 1280 pixels of screen less
// the window's frame. Narrower pages scroll.
constexpr int kNarrowestPageWidth = 1272;

// The combo has no parent yet; it gets one when the layout it is added to belongs to a widget,
// which then owns it.
QComboBox* makeCombo(int minimumWidth)
{
    auto* combo = new QComboBox;
    combo->setMinimumWidth(minimumWidth);
    // Grows and shrinks with its texts, also after a language change.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// Adding the widgets to the layout makes them children of the new row, so hiding the row hides its
// labels and controls together. The row itself stays without a parent until the panel takes it in.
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

// The two connections form a loop that ends by itself: setValue emits valueChanged only when the
// value really changes. Moving the slider to 60 sets the spin box to 60, which sets the slider to
// 60 again, and there it stops. Both need the same range, or one would clamp the value and push
// the clamped one back to the other.
void linkSliderAndSpin(QSlider* slider, QSpinBox* spin)
{
    QObject::connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
}

// A percent slider with its spin box, kept in step with each other.
void makePercentPair(int minimum, int maximum, int sliderWidth, int spinWidth, int value,
                     QSlider*& slider, QSpinBox*& spin)
{
    slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setFixedWidth(sliderWidth);
    spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setSuffix(QStringLiteral("%"));
    spin->setFixedWidth(spinWidth);
    spin->setAlignment(Qt::AlignCenter);
    // Linked only after both ranges are set, so that the range changes of one do not move the
    // other while it still has its default range.
    linkSliderAndSpin(slider, spin);
    spin->setValue(value);
    slider->setValue(value);
}

// Sets one linked pair, whichever it is given: quality or scale. A value outside the pair's range
// is clamped by both widgets alike, so 250 on the scale pair, which runs from 10 to 200, ends as
// 200.
void setQualityAndScale(QSpinBox* spin, QSlider* slider, int value)
{
    spin->setValue(value);
    slider->setValue(value);
}

} // namespace

// Controls are made without a parent and come under the panel when their row is added to the
// panel's layout. Steps that read other controls have to follow their creation: the page boxes are
// measured once their texts are set, and the start button gets its text and icon last.
ConvertOptionsPanel::ConvertOptionsPanel(QWidget* parent) : QWidget(parent)
{
    // The style sheet below selects the panel by this name, to give it a background and top border
    // that its children do not get.
    setObjectName(QStringLiteral("optionsPanel"));
    // A plain QWidget subclass does not paint a style sheet background by itself; without this
    // attribute the grey panel and its top line would be missing.
    setAttribute(Qt::WA_StyledBackground, true);
    // Less the margins of 10 above and below and the spacing of 8, this leaves 80 pixels for the
    // two rows.
    setFixedHeight(108);
    auto* panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(16, 10, 16, 10);
    panelLayout->setSpacing(8);

    formatLabel = new QLabel(tr("导出格式"));
    formatCombo = makeCombo(80);
    qualityLevelLabel = new QLabel(tr("输出质量"));
    qualityLevelCombo = makeCombo(75);
    // The order matters: the request carries the index of the chosen entry, not its text.
    // retranslateUi fills in the same order.
    qualityLevelCombo->addItems({tr("原图"), tr("高清"), tr("标准")});
    mergeCheck = new QCheckBox(tr(Varnethert::defaultMergeText()));

    scaleLabel = new QLabel(tr("分辨率"));
    // From 10 to 200 percent, starting at 100; the slider and the spin box are 100 pixels wide
    // each.
    makePercentPair(10, 200, 100, 100, 100, scaleSlider, scaleSpin);
    scaleRow = makeOptionRow({scaleLabel, scaleSlider, scaleSpin});

    qualityLabel = new QLabel(tr("输出质量"));
    // From 1 to 100 percent, starting at 95, with a slider of 120 pixels and a spin box of 80.
    makePercentPair(1, 100, 120, 80, 95, qualitySlider, qualitySpin);
    qualityRow = makeOptionRow({qualityLabel, qualitySlider, qualitySpin});

    dpiLabel = new QLabel(tr("DPI修改"));
    dpiCombo = makeCombo(90);
    // The request reads the number stored with the entry, so the text can be translated freely.
    // The entry without a change has to stay first, because retranslateUi addresses it by index 0.
    dpiCombo->addItem(tr("不调整"), 0);
    for (int dpi : {72, 96, 150, 200, 300, 600})
        dpiCombo->addItem(QStringLiteral("%1 DPI").arg(dpi), dpi);
    dpiRow = makeOptionRow({dpiLabel, dpiCombo});

    gifWidthLabel = new QLabel(tr("输出宽度"));
    gifWidthCombo = makeCombo(95);
    gifWidthCombo->addItem(tr("原始尺寸"), 0);
    for (int width : {320, 480, 640, 800, 1024})
        gifWidthCombo->addItem(QStringLiteral("%1px").arg(width), width);
    // Index 0 is the original size and 1 is 320, so 2 preselects 480 pixels.
    gifWidthCombo->setCurrentIndex(2);
    gifFpsLabel = new QLabel(tr("帧率"));
    gifFpsCombo = makeCombo(75);
    for (int fps : {5, 10, 15, 20, 25, 30})
        gifFpsCombo->addItem(QStringLiteral("%1 fps").arg(fps), fps);
    // There is no extra first entry here: index 2 is 15 fps.
    gifFpsCombo->setCurrentIndex(2);
    gifRow = makeOptionRow({gifWidthLabel, gifWidthCombo, gifFpsLabel, gifFpsCombo});

    audioBitrateLabel = new QLabel(tr("质量"));
    audioBitrateCombo = makeCombo(100);
    for (int kbps : {64, 128, 192, 256, 320})
        audioBitrateCombo->addItem(QStringLiteral("%1kbps").arg(kbps), kbps);
    // Index 1 is 128 kbps.
    audioBitrateCombo->setCurrentIndex(1);
    audioRow = makeOptionRow({audioBitrateLabel, audioBitrateCombo});

    ocrCheck = new QCheckBox(tr("OCR识别(Tesseract)"));
    ocrCheck->setToolTip(ocrToolTip());
    ocrLanguageLabel = new QLabel(tr("语言"));
    ocrLanguageCombo = makeCombo(100);
    fillOcrLanguages();
    // The check box starts unticked and toggled fires only on a change, so the matching disabled
    // state has to be set here by hand.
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
    pdfModeCombo->setCurrentIndex(1);
    pdfPasswordLabel = new QLabel(tr("PDF密码"));
    pdfPasswordEdit = new QLineEdit;
    pdfPasswordEdit->setEchoMode(QLineEdit::Password);
    pdfPasswordEdit->setPlaceholderText(tr("加密PDF可选"));
    pdfPasswordEdit->setFixedWidth(120);
    pageRangeLabel = new QLabel(tr("页码"));
    pageFromSpin = new QSpinBox;
    // 0 is no page number but the open end: a spin box shows its special text in place of its
    // minimum. The request passes the 0 on as it is.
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
    // Kept as a member because placeOcrRow moves the OCR controls between the two rows later.
    firstOptionsRow = firstRow;
    firstRow->setSpacing(12);
    // The casts give the list a single element type, which the loop needs to deduce it. The order
    // is the order on screen; placeOcrRow counts on the OCR row standing directly before the PDF
    // row when it puts it back.
    for (QWidget* widget : {static_cast<QWidget*>(formatLabel), static_cast<QWidget*>(formatCombo),
                            static_cast<QWidget*>(qualityLevelLabel), static_cast<QWidget*>(qualityLevelCombo),
                            static_cast<QWidget*>(mergeCheck), scaleRow, qualityRow, dpiRow, gifRow,
                            audioRow, ocrRow, pdfRow})
        firstRow->addWidget(widget);
    // Takes up the spare width, so the shown controls stay together on the left.
    firstRow->addStretch();
    panelLayout->addLayout(firstRow);

    outputDirLabel = new QLabel(tr("输出目录"));
    outputDirEdit = new QLineEdit;
    // The folder cannot be typed, only set by code, so the clear action below is the user's way
    // back to an empty field and with it to the default folder.
    outputDirEdit->setReadOnly(true);
    outputDirEdit->setPlaceholderText(tr("默认与源文件相同目录"));
    outputDirEdit->setMinimumWidth(280);
    clearOutputDirAction = outputDirEdit->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                                                    QLineEdit::TrailingPosition);
    clearOutputDirAction->setToolTip(tr("清除所选目录"));
    // The field starts empty and textChanged has not fired yet; from here on the action shows
    // exactly while there is text to clear.
    clearOutputDirAction->setVisible(false);
    connect(clearOutputDirAction, &QAction::triggered, outputDirEdit, &QLineEdit::clear);
    connect(outputDirEdit, &QLineEdit::textChanged, clearOutputDirAction,
            [this](const QString& text) { clearOutputDirAction->setVisible(!text.isEmpty()); });
    browseButton = new QPushButton;
    browseButton->setObjectName(QStringLiteral("browseBtn"));
    browseButton->setFixedSize(32, 28);
    browseButton->setToolTip(tr("选择输出目录"));
    browseButton->setIcon(QIcon(QStringLiteral(":/resources/icons/browse_folder.png")));
    browseButton->setIconSize(QSize(18, 18));
    startButton = new QPushButton;
    startButton->setFixedSize(120, 32);
    startButton->setCursor(Qt::PointingHandCursor);
    // A widget's own style sheet wins over that of its parents, so the panel's transparent
    // background for every QWidget does not reach this button.
    startButton->setStyleSheet(QStringLiteral(
        "QPushButton { background: #52c41a; color: white; font-size: 15px; font-weight: bold;"
        " border: none; border-radius: 4px; }"
        "QPushButton:hover { background: #73d13d; }"
        "QPushButton:pressed { background: #389e0d; }"
        "QPushButton:disabled { background: #d9d9d9; }"));
    auto* secondRow = new QHBoxLayout;
    secondOptionsRow = secondRow;
    secondRow->setSpacing(8);
    secondRow->addWidget(outputDirLabel);
    secondRow->addWidget(outputDirEdit);
    secondRow->addWidget(browseButton);
    secondRow->addStretch();
    secondRow->addWidget(startButton);
    panelLayout->addLayout(secondRow);

    // The first rule makes all children transparent; the panel's own rule wins over it because a
    // selector with an object name is more specific. The spin box paddings (8 left, 18 right) and
    // the button width of 16 are counted again in fitPageRangeSpins, so change them in both
    // places.
    setStyleSheet(QStringLiteral(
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
    updateStartButton(false);
}

// Appends without clearing, so a refill has to clear the combo first. The code stored with each
// entry is what the request carries and what finds the selection again after a language change;
// the visible name serves display only.
void ConvertOptionsPanel::fillOcrLanguages()
{
    ocrLanguageCombo->addItem(tr("中英混合"), QStringLiteral("ch"));
    ocrLanguageCombo->addItem(tr("English"), QStringLiteral("en"));
    ocrLanguageCombo->addItem(tr("繁體中文"), QStringLiteral("chinese_cht"));
    ocrLanguageCombo->addItem(tr("日本語"), QStringLiteral("japan"));
    ocrLanguageCombo->addItem(tr("한국어"), QStringLiteral("korean"));
}

QString ConvertOptionsPanel::ocrToolTip()
{
    return tr("用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包\n（Debian：tesseract-ocr、"
              "tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）");
}

// The additions come to 50 pixels. A text of up to 20 pixels therefore keeps the width of 70,
// while one of 45 gives 95. Has to run after the special texts are set, since it measures them,
// and again whenever they change.
void ConvertOptionsPanel::fitPageRangeSpins()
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

// For a newly chosen kind: replaces the formats, which selects the first one, and overwrites
// quality and scale where the kind has a preset. A type without a catalogue entry leaves the
// format list empty and hides the optional controls.
void ConvertOptionsPanel::applyKind(int type)
{
    using namespace Varnethert;
    const ConversionKind* kind = conversionKind(type);
    formatCombo->clear();
    if (kind) {
        formatCombo->addItems(kind->outputFormats);
        // A preset of 0 means none: the pair then keeps the value it had under the previous kind.
        if (kind->presetQuality > 0)
            setQualityAndScale(qualitySpin, qualitySlider, kind->presetQuality);
        if (kind->presetScale > 0)
            setQualityAndScale(scaleSpin, scaleSlider, kind->presetScale);
    }
    showKind(type);
}

// Changes visibility and labels but no values, so it can run again for the same kind, for instance
// after a language change, without undoing what the user has set.
void ConvertOptionsPanel::showKind(int type)
{
    using namespace Varnethert;
    const ConversionKind* kind = conversionKind(type);
    const unsigned rows = kind ? kind->options : 0;
    formatCombo->show();
    // One option may govern several widgets. The mode label and combo also sit inside the PDF row,
    // so they appear only when the kind has both PdfOption and PdfModeOption; with PdfOption alone
    // the row shows password and pages without them.
    const std::pair<QWidget*, ConversionOption> widgetsOfOptions[] = {
        {qualityLevelLabel, QualityLevelOption}, {qualityLevelCombo, QualityLevelOption},
        {mergeCheck, MergeOption}, {qualityRow, QualityOption}, {gifRow, GifOption},
        {audioRow, AudioOption}, {scaleRow, ScaleOption}, {dpiRow, DpiOption}, {ocrRow, OcrOption},
        {pdfRow, PdfOption}, {pdfModeLabel, PdfModeOption}, {pdfModeCombo, PdfModeOption},
    };
    for (const auto& [widget, option] : widgetsOfOptions)
        widget->setVisible(rows & option);
    mergeCheck->setText(tr(kind && kind->mergeText ? kind->mergeText : defaultMergeText()));
    qualityLabel->setText(kind && kind->compression ? tr("压缩质量") : tr("输出质量"));
    // Comes last because it measures the row: visibility and texts have to be final by then.
    placeOcrRow();
}

// Covers the texts that depend on the language alone. The merge text, the quality label, the
// output folder's placeholder and the start button also depend on the kind, the default folder or
// the running state; showKind, showDefaultOutputDir and updateStartButton set those.
void ConvertOptionsPanel::retranslateUi()
{
    formatLabel->setText(tr("导出格式"));
    qualityLevelLabel->setText(tr("输出质量"));
    // Clearing the combo loses the selection, so the index is noted first and set again after the
    // refill. With level 2 the combo drops to no selection, then to 0, and returns to 2; the bound
    // turns a -1 into 0.
    const int level = qualityLevelCombo->currentIndex();
    qualityLevelCombo->clear();
    qualityLevelCombo->addItems({tr("原图"), tr("高清"), tr("标准")});
    qualityLevelCombo->setCurrentIndex(qBound(0, level, qualityLevelCombo->count() - 1));
    scaleLabel->setText(tr("分辨率"));
    dpiLabel->setText(tr("DPI修改"));
    // Renaming the entry in place keeps its stored number and the selection. The other entries are
    // numbers with a unit and need no translation.
    dpiCombo->setItemText(0, tr("不调整"));
    gifWidthLabel->setText(tr("输出宽度"));
    gifWidthCombo->setItemText(0, tr("原始尺寸"));
    gifFpsLabel->setText(tr("帧率"));
    audioBitrateLabel->setText(tr("质量"));
    // Remembers the code rather than the position: "japan" is looked up again after the refill and
    // found at index 3. If the code is not found, findData gives -1 and the first entry is taken.
    const QVariant ocrLanguage = ocrLanguageCombo->currentData();
    ocrLanguageCombo->clear();
    fillOcrLanguages();
    ocrLanguageCombo->setCurrentIndex(qMax(0, ocrLanguageCombo->findData(ocrLanguage)));
    outputDirLabel->setText(tr("输出目录"));
    clearOutputDirAction->setToolTip(tr("清除所选目录"));
    browseButton->setToolTip(tr("选择输出目录"));
    ocrCheck->setText(tr("OCR识别(Tesseract)"));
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
}

// Touches only the placeholder. The field's text stays as it is, so a default folder shown here
// does not enter the request as its output folder.
void ConvertOptionsPanel::showDefaultOutputDir(const QString& defaultFolder)
{
    if (defaultFolder.isEmpty())
        outputDirEdit->setPlaceholderText(tr("默认与源文件相同目录"));
    else
        outputDirEdit->setPlaceholderText(tr("默认输出到：%1").arg(QDir::toNativeSeparators(defaultFolder)));
}

// One button serves for both starting and stopping; this switches its text and icon only, not
// whether it is enabled.
void ConvertOptionsPanel::updateStartButton(bool running)
{
    startButton->setIconSize(QSize(16, 16));
    if (running) {
        startButton->setText(tr("停止转换"));
        startButton->setIcon(QIcon(QStringLiteral(":/resources/icons/convert_stop.png")));
    } else {
        startButton->setText(tr("开始转换"));
        startButton->setIcon(QIcon(QStringLiteral(":/resources/icons/convert_start.png")));
    }
}

// What the shown widgets of a row need side by side. Measured from the
// widgets themselves: the layouts' cached sizes lag behind a kind that has
// just shown or hidden widgets inside the option rows.
int ConvertOptionsPanel::widthNeeded(const QHBoxLayout* row)
{
    int width = 0;
    int shown = 0;
    for (int i = 0; i < row->count(); ++i) {
        // A stretch is an item without a widget and counts for nothing. isHidden tells whether the
        // widget itself was hidden, so the sum is also right before the window is on screen, when
        // isVisible would be false throughout.
        QWidget* widget = row->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        if (QLayout* inner = widget->layout())
            inner->invalidate();
        // A fresh item asks the widget anew and respects its fixed and minimum widths. It does not
        // own the widget, so its end leaves the widget alone.
        width += QWidgetItem(widget).minimumSize().width();
        ++shown;
    }
    // Gaps lie only between shown widgets: widths of 100, 80 and 200 with a spacing of 12 need 380
    // + 24 = 404. With nothing shown the bound keeps the gap count at 0 instead of -1.
    return width + qMax(0, shown - 1) * row->spacing();
}

// The OCR switch and language belong to the first options row. Where the
// kind's options there are too wide for the narrowest window (long
// translations of PDF to Word), they move to the second row, beside the
// output folder.
void ConvertOptionsPanel::placeOcrRow()
{
    if (!firstOptionsRow || !secondOptionsRow || !ocrRow)
        return;
    // Always starts from the home position, so that the measurement includes the OCR row and a
    // kind or language with shorter texts brings it back. It goes in front of the PDF row, where
    // the constructor had put it.
    if (secondOptionsRow->indexOf(ocrRow) >= 0) {
        secondOptionsRow->removeWidget(ocrRow);
        firstOptionsRow->insertWidget(firstOptionsRow->indexOf(pdfRow), ocrRow);
    }
    if (ocrRow->isHidden())
        return;
    const QMargins margins = layout()->contentsMargins();
    // With the side margins of 16 each this is 1272 - 32 = 1240 pixels; a row of exactly that
    // width still counts as fitting.
    const int room = kNarrowestPageWidth - margins.left() - margins.right();
    if (widthNeeded(firstOptionsRow) <= room)
        return;
    firstOptionsRow->removeWidget(ocrRow);
    // Right after the browse button and before the stretch, so it stays beside the output folder
    // and the start button stays at the right edge.
    secondOptionsRow->insertWidget(secondOptionsRow->indexOf(browseButton) + 1, ocrRow);
}

// Only reads the controls. The result holds what is common to the batch and names no input file;
// for a type without a catalogue entry just the type, folder and format are filled in.
Varnethert::ConversionJobRequest ConvertOptionsPanel::readRequestTemplate(int type) const
{
    Varnethert::ConversionJobRequest request;
    request.type = type;
    // Empty as long as no folder is chosen; the placeholder is not part of the text.
    request.outputDir = outputDirEdit->text();
    request.outputFormat = formatCombo->currentText().toLower();
    // Options the kind hides keep the request's defaults: a page range left
    // over from a PDF kind must not cut a presentation short, and OCR ticked
    // for one kind must not switch it on for another.
    using namespace Varnethert;
    const ConversionKind* kind = conversionKind(type);
    const unsigned rows = kind ? kind->options : 0;
    if (rows & QualityLevelOption)
        request.qualityLevel = qualityLevelCombo->currentIndex();
    if (rows & MergeOption)
        request.mergePages = mergeCheck->isChecked();
    if (rows & OcrOption) {
        request.ocrEnabled = ocrCheck->isChecked();
        // The stored code, such as "en", and not the translated name. It is passed on even when
        // OCR is not ticked.
        request.ocrLanguage = ocrLanguageCombo->currentData().toString();
    }
    if (rows & PdfModeOption)
        request.pdfToWordMode = pdfModeCombo->currentData().toInt();
    if (rows & PdfOption) {
        request.pdfPassword = pdfPasswordEdit->text();
        // An end left open arrives as 0, the value behind the special text. The two pages are not
        // compared with each other here.
        request.startPage = pageFromSpin->value();
        request.endPage = pageToSpin->value();
    }
    if (rows & GifOption) {
        request.gifWidth = gifWidthCombo->currentData().toInt();
        request.gifFps = gifFpsCombo->currentData().toInt();
    }
    if (rows & AudioOption)
        request.audioBitrateKbps = audioBitrateCombo->currentData().toInt();
    // Reading the spin box is enough, since the slider is kept at the same value.
    if (rows & QualityOption)
        request.qualityPercent = qualitySpin->value();
    if (rows & ScaleOption)
        request.scalePercent = scaleSpin->value();
    if (rows & DpiOption)
        request.imageDpi = dpiCombo->currentData().toInt();
    return request;
}
