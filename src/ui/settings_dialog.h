/*
 * Declares a dialog that keeps its controls as plain pointers, null until they are set, and hands
 * the inputs and the button box out through const getters. Values pass between the controls and
 * the store through loadSettings and saveSettings, which are public, so code outside the dialog
 * can run either step by itself.
 */
#pragma once

#include <QDialog>

// Pointers need no more than these forward declarations; code that calls into a control must
// include that widget's own header.
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog for the stored settings. OK stores every control and
// applies the interface language at once; Cancel stores nothing.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    void loadSettings();
    void saveSettings();

    // The getters are const but return non-const widgets, so a caller can change a control through
    // them.
    QLineEdit* outputDirEdit() const { return m_outputDirEdit; }
    QPushButton* browseButton() const { return m_browseButton; }
    QComboBox* languageCombo() const { return m_languageCombo; }
    QComboBox* ocrLanguageCombo() const { return m_ocrLanguageCombo; }
    QCheckBox* rememberPasswordCheck() const { return m_rememberPasswordCheck; }
    QCheckBox* fileLoggingCheck() const { return m_fileLoggingCheck; }
    QCheckBox* preferLibreOfficeCheck() const { return m_preferLibreOfficeCheck; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

protected:
    // Qt delivers QEvent::LanguageChange to a widget through this handler.
    void changeEvent(QEvent* event) override;

private:
    void browseOutputDir();
    void retranslateSettingsDialog();

    QLabel* m_outputDirLabel = nullptr;
    QLineEdit* m_outputDirEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QLabel* m_languageLabel = nullptr;
    QComboBox* m_languageCombo = nullptr;
    QLabel* m_ocrLanguageLabel = nullptr;
    QComboBox* m_ocrLanguageCombo = nullptr;
    QCheckBox* m_rememberPasswordCheck = nullptr;
    QCheckBox* m_fileLoggingCheck = nullptr;
    QCheckBox* m_preferLibreOfficeCheck = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
