/*
 * Builds a settings form, fills it from the stored settings and writes it back only when OK is
 * pressed. The constructor creates and connects the widgets, then has retranslateSettingsDialog
 * supply the texts and loadSettings the values; both reach into those widgets, so they must run
 * last. Edits, including a folder picked with the browse button, stay in the widgets until
 * saveSettings reads them. A language change while the dialog exists sets the texts again and
 * leaves the entered values alone.
 */
#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_settings.h"
#include "app/language_manager.h"

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/resources/icons/settings.svg")));
    setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* outputRow = new QHBoxLayout;
    m_outputDirEdit = new QLineEdit(this);
    m_browseButton = new QPushButton(this);
    m_browseButton->setIcon(QIcon(QStringLiteral(":/resources/icons/browse_folder.svg")));
    m_browseButton->setIconSize(QSize(16, 16));
    outputRow->addWidget(m_outputDirEdit, 1);
    outputRow->addWidget(m_browseButton);
    m_outputDirLabel = new QLabel(this);
    form->addRow(m_outputDirLabel, outputRow);

    m_languageCombo = new QComboBox(this);
    // The user sees language.second; language.first is the item's data, which loadSettings
    // searches for and saveSettings passes to setLanguage.
    for (const auto& language : LanguageManager::availableLanguages())
        m_languageCombo->addItem(language.second, language.first);
    m_languageLabel = new QLabel(this);
    form->addRow(m_languageLabel, m_languageCombo);

    // Item texts other than "English" are set by retranslateSettingsDialog.
    m_ocrLanguageCombo = new QComboBox(this);
    // Loading and saving tell the rows apart by their data codes, but retranslateSettingsDialog
    // names rows 0, 2, 3 and 4 by position, so a row inserted or moved here needs those numbers
    // changed too.
    m_ocrLanguageCombo->addItem(QString(), QStringLiteral("ch"));
    m_ocrLanguageCombo->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_ocrLanguageCombo->addItem(QString(), QStringLiteral("chinese_cht"));
    m_ocrLanguageCombo->addItem(QString(), QStringLiteral("japan"));
    m_ocrLanguageCombo->addItem(QString(), QStringLiteral("korean"));
    m_ocrLanguageLabel = new QLabel(this);
    form->addRow(m_ocrLanguageLabel, m_ocrLanguageCombo);

    m_rememberPasswordCheck = new QCheckBox(this);
    m_fileLoggingCheck = new QCheckBox(this);
    m_preferLibreOfficeCheck = new QCheckBox(this);
    form->addRow(m_rememberPasswordCheck);
    form->addRow(m_fileLoggingCheck);
    form->addRow(m_preferLibreOfficeCheck);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttonBox);

    connect(m_browseButton, &QPushButton::clicked, this, &SettingsDialog::browseOutputDir);
    // Saving comes before accept, so the settings are already written when the caller learns that
    // the dialog was accepted. Cancel goes straight to reject and writes nothing.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, [this] {
        saveSettings();
        accept();
    });
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    retranslateSettingsDialog();
    loadSettings();
}

void SettingsDialog::loadSettings()
{
    m_outputDirEdit->setText(defaultOutputDir());

    const int languageIndex = m_languageCombo->findData(LanguageManager::instance().currentLanguage());
    m_languageCombo->setCurrentIndex(languageIndex >= 0 ? languageIndex : 0);

    const QString ocrLanguage = appSettings().value(SettingsKeys::ocrLanguage, QStringLiteral("ch")).toString();
    // findData gives -1 for a code that has no row, and the first row is then chosen. A stored
    // "fr" would show row 0, and pressing OK would store "ch" in its place.
    const int ocrIndex = m_ocrLanguageCombo->findData(ocrLanguage);
    m_ocrLanguageCombo->setCurrentIndex(ocrIndex >= 0 ? ocrIndex : 0);

    m_rememberPasswordCheck->setChecked(appSettings().value(SettingsKeys::rememberPdfPassword, false).toBool());
    m_fileLoggingCheck->setChecked(fileLoggingEnabled());
    m_preferLibreOfficeCheck->setChecked(preferLibreOfficeForOfficeToPdf());
}

void SettingsDialog::saveSettings()
{
    appSettings().setValue(SettingsKeys::defaultOutputDir, m_outputDirEdit->text().trimmed());
    // With the language change broadcast installed, this call can run changeEvent of this dialog
    // before it returns. The lines below still read the widgets afterwards, so
    // retranslateSettingsDialog must not reset the check boxes or the selected OCR language.
    LanguageManager::instance().setLanguage(m_languageCombo->currentData().toString());
    appSettings().setValue(SettingsKeys::ocrLanguage, m_ocrLanguageCombo->currentData().toString());
    appSettings().setValue(SettingsKeys::rememberPdfPassword, m_rememberPasswordCheck->isChecked());
    appSettings().setValue(SettingsKeys::fileLogging, m_fileLoggingCheck->isChecked());
    appSettings().setValue(SettingsKeys::preferLibreOfficeOfficeToPdf, m_preferLibreOfficeCheck->isChecked());
}

void SettingsDialog::browseOutputDir()
{
    // The result is empty when the user cancels, and the field then keeps its text.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("默认输出目录"), QString(),
                                                             QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        m_outputDirEdit->setText(folder);
}

void SettingsDialog::retranslateSettingsDialog()
{
    setWindowTitle(tr("设置"));
    m_outputDirLabel->setText(tr("默认输出目录"));
    m_languageLabel->setText(tr("界面语言"));
    m_ocrLanguageLabel->setText(tr("默认 OCR 语言"));
    m_browseButton->setText(tr("浏览..."));
    // Qt's own catalogues are not shipped, so the standard buttons are named here.
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    m_rememberPasswordCheck->setText(tr("会话内记住 PDF 密码"));
    m_fileLoggingCheck->setText(tr("写入日志文件（logs/）"));
    m_preferLibreOfficeCheck->setText(
        tr("Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）"));

    // The selection is remembered by its code, since the visible text differs between languages.
    // Row 1, "English", keeps its fixed name.
    const QVariant selected = m_ocrLanguageCombo->currentData();
    m_ocrLanguageCombo->setItemText(0, tr("中英混合"));
    m_ocrLanguageCombo->setItemText(2, tr("繁體中文"));
    m_ocrLanguageCombo->setItemText(3, tr("日本語"));
    m_ocrLanguageCombo->setItemText(4, tr("한국어"));
    const int index = m_ocrLanguageCombo->findData(selected);
    if (index >= 0)
        m_ocrLanguageCombo->setCurrentIndex(index);
}

void SettingsDialog::changeEvent(QEvent* event)
{
    // Other change events arrive here too, such as the one setWindowTitle causes, so the texts are
    // set again for a language change only.
    if (event->type() == QEvent::LanguageChange)
        retranslateSettingsDialog();
    QDialog::changeEvent(event);
}
