#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "conversion/conversion_job_request.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

// The widgets of the options panel, by the names the conversion page uses.
struct ConvertOptionWidgets {
    QHBoxLayout* firstOptionsRow = nullptr;
    QHBoxLayout* secondOptionsRow = nullptr;
    QComboBox* formatCombo = nullptr;
    QComboBox* qualityLevelCombo = nullptr;
    QLabel* qualityLevelLabel = nullptr;
    QCheckBox* mergeCheck = nullptr;
    QLineEdit* outputDirEdit = nullptr;
    // Inside the folder field while it names a folder: empties it, so that
    // files go where they go without a chosen folder.
    QAction* clearOutputDirAction = nullptr;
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
};

// The bottom panel of the conversion page: the output format, the options a
// kind uses, the output folder and the Start button. It shows the rows of
// the kind it is given and reads their values into a request; its texts are
// the conversion page's.
class ConvertOptionsPanel : public QWidget, public ConvertOptionWidgets {
    Q_DECLARE_TR_FUNCTIONS(ConvertPage)
public:
    explicit ConvertOptionsPanel(QWidget* parent = nullptr);

    // Shows the formats and option rows of `type` and sets the values it presets.
    void applyKind(int type);
    // Shows the option rows of `type` with their texts in the current
    // language; the chosen values stay as they are.
    void showKind(int type);
    void retranslateUi();
    void updateStartButton(bool running);
    // What the empty folder field says: where files go without a chosen
    // folder (`defaultFolder`, or each source file's own folder when empty).
    void showDefaultOutputDir(const QString& defaultFolder);

    // The option values for a batch of `type`: only the options the kind
    // shows are read, the others keep the request's defaults.
    Varnethert::ConversionJobRequest readRequestTemplate(int type) const;

private:
    static QString ocrToolTip();
    void fillOcrLanguages();
    void fitPageRangeSpins();
    static int widthNeeded(const QHBoxLayout* row);
    void placeOcrRow();
};
