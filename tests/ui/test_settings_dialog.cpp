/*
 * Runs SettingsDialog against the application settings and the LanguageManager singleton, checking
 * what the dialog shows on opening and what it leaves behind on OK or Cancel. Both outlive a
 * single test, so init() returns them to Chinese and empty before each test function and data row.
 * Stored values are written before a dialog is built, because the controls are read straight after
 * construction. Combo entries are picked by their data, since the texts can change with the
 * interface language.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app_settings.h"
#include "app/language_manager.h"
#include "ui/language_change_broadcast.h"
#include "ui/settings_dialog.h"

namespace {

QStringList itemData(const QComboBox* combo)
{
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    return data;
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// findData() gives -1 for data that is not in the list, and setCurrentIndex(-1) then leaves the
// combo without a selection. Callers pass only keys that loadsDefaults() finds in the lists.
void selectData(QComboBox* combo, const QString& data)
{
    combo->setCurrentIndex(combo->findData(data));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs the tests in the order
// declared. It calls initTestCase(), init() and the _data function itself; they are not tests of
// their own.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadsDefaults();
    void loadsStoredValues();
    void unknownOcrLanguageShowsFirstAndStoresCh();
    void okStoresEveryControl_data();
    void okStoresEveryControl();
    void cancelStoresNothing();
    void okWithAnotherLanguageRetranslatesAtOnce();
    void languageWithoutCatalogueFallsBackToSimplifiedChinese();
};

void TestSettingsDialog::initTestCase()
{
    installLanguageChangeBroadcast();
}

void TestSettingsDialog::init()
{
    LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
    // Cleared after the language is set, so that nothing a language switch may write is left:
    // loadsDefaults() and cancelStoresNothing() expect a store with no keys.
    appSettings().clear();
}

void TestSettingsDialog::loadsDefaults()
{
    SettingsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置"));
    QCOMPARE(dialog.minimumWidth(), 420);
    QCOMPARE(dialog.outputDirEdit()->text(), QString());
    QCOMPARE(dialog.browseButton()->text(), QStringLiteral("浏览..."));
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(itemData(dialog.languageCombo()),
             (QStringList{"zh_CN", "zh_TW", "en_US", "ja_JP", "ko_KR", "es_ES", "fr_FR", "de_DE", "ru_RU", "pt_BR",
                          "it_IT"}));
    QCOMPARE(dialog.languageCombo()->itemText(2), QStringLiteral("English"));
    QCOMPARE(dialog.languageCombo()->currentData().toString(), QStringLiteral("zh_CN"));
    QCOMPARE(itemData(dialog.ocrLanguageCombo()), (QStringList{"ch", "en", "chinese_cht", "japan", "korean"}));
    QCOMPARE(itemTexts(dialog.ocrLanguageCombo()),
             (QStringList{"中英混合", "English", "繁體中文", "日本語", "한국어"}));
    QCOMPARE(dialog.ocrLanguageCombo()->currentData().toString(), QStringLiteral("ch"));
    // With an empty store the password switch is off while the other two are on, so those two need
    // a default of true when their key is missing.
    QVERIFY(!dialog.rememberPasswordCheck()->isChecked());
    QVERIFY(dialog.fileLoggingCheck()->isChecked());
    QVERIFY(dialog.preferLibreOfficeCheck()->isChecked());
    QCOMPARE(dialog.fileLoggingCheck()->text(), QStringLiteral("写入日志文件（logs/）"));
    QCOMPARE(dialog.preferLibreOfficeCheck()->text(),
             QStringLiteral("Office 转 PDF 时优先使用 LibreOffice（先找程序旁的 LibreOffice，再找已安装的；失败时用内置引擎）"));
    QVERIFY(appSettings().allKeys().isEmpty()); // opening stores nothing
}

void TestSettingsDialog::loadsStoredValues()
{
    // The three switches get the opposite of their defaults and the other values differ from
    // theirs too, so a dialog that ignored the store could not pass.
    appSettings().setValue(SettingsKeys::defaultOutputDir, QStringLiteral("/data/out"));
    appSettings().setValue(SettingsKeys::ocrLanguage, QStringLiteral("japan"));
    appSettings().setValue(SettingsKeys::rememberPdfPassword, true);
    appSettings().setValue(SettingsKeys::fileLogging, false);
    appSettings().setValue(SettingsKeys::preferLibreOfficeOfficeToPdf, false);
    LanguageManager::instance().setLanguage(QStringLiteral("en_US"));

    SettingsDialog dialog;
    QCOMPARE(dialog.outputDirEdit()->text(), QStringLiteral("/data/out"));
    QCOMPARE(dialog.languageCombo()->currentData().toString(), QStringLiteral("en_US"));
    QCOMPARE(dialog.ocrLanguageCombo()->currentData().toString(), QStringLiteral("japan"));
    QVERIFY(dialog.rememberPasswordCheck()->isChecked());
    QVERIFY(!dialog.fileLoggingCheck()->isChecked());
    QVERIFY(!dialog.preferLibreOfficeCheck()->isChecked());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog.ocrLanguageCombo()->itemText(0), QStringLiteral("Chinese and English"));
}

void TestSettingsDialog::unknownOcrLanguageShowsFirstAndStoresCh()
{
    // No entry has this data, so a plain lookup would give index -1 and no selection; the dialog
    // has to show index 0 instead. OK then replaces klingon with ch, the data of the entry shown.
    appSettings().setValue(SettingsKeys::ocrLanguage, QStringLiteral("klingon"));
    SettingsDialog dialog;
    QCOMPARE(dialog.ocrLanguageCombo()->currentIndex(), 0);
    QCOMPARE(dialog.ocrLanguageCombo()->currentText(), QStringLiteral("中英混合"));
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // result() is an int and QCOMPARE wants both sides to be of one type, hence the cast of the
    // enum value.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(appSettings().value(SettingsKeys::ocrLanguage).toString(), QStringLiteral("ch"));
}

// Each row gives the text typed, the text expected in the store and one state for all three
// switches. Outer blanks go and inner ones stay: "  /home/u/out dir  " becomes "/home/u/out dir",
// and three blanks become an empty string.
void TestSettingsDialog::okStoresEveryControl_data()
{
    QTest::addColumn<QString>("typedFolder");
    QTest::addColumn<QString>("storedFolder");
    QTest::addColumn<bool>("switches");
    QTest::newRow("trimmed, switches on") << "  /home/u/out dir  " << "/home/u/out dir" << true;
    QTest::newRow("empty, switches off") << "   " << "" << false;
}

void TestSettingsDialog::okStoresEveryControl()
{
    QFETCH(QString, typedFolder);
    QFETCH(QString, storedFolder);
    QFETCH(bool, switches);
    SettingsDialog dialog;
    dialog.outputDirEdit()->setText(typedFolder);
    selectData(dialog.ocrLanguageCombo(), QStringLiteral("korean"));
    dialog.rememberPasswordCheck()->setChecked(switches);
    dialog.fileLoggingCheck()->setChecked(switches);
    dialog.preferLibreOfficeCheck()->setChecked(switches);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(appSettings().value(SettingsKeys::defaultOutputDir).toString(), storedFolder);
    QCOMPARE(defaultOutputDir(), storedFolder);
    QCOMPARE(appSettings().value(SettingsKeys::ocrLanguage).toString(), QStringLiteral("korean"));
    QCOMPARE(appSettings().value(SettingsKeys::rememberPdfPassword).toBool(), switches);
    QCOMPARE(fileLoggingEnabled(), switches);
    QCOMPARE(preferLibreOfficeForOfficeToPdf(), switches);
    // The language combo was left alone, but OK writes its value too: init() had cleared this key.
    QCOMPARE(appSettings().value(SettingsKeys::language).toString(), QStringLiteral("zh_CN"));

    SettingsDialog reopened;
    QCOMPARE(reopened.outputDirEdit()->text(), storedFolder);
    QCOMPARE(reopened.ocrLanguageCombo()->currentData().toString(), QStringLiteral("korean"));
    QCOMPARE(reopened.fileLoggingCheck()->isChecked(), switches);
}

void TestSettingsDialog::cancelStoresNothing()
{
    SettingsDialog dialog;
    // Four controls are changed first, so that a value written while editing or on Cancel would
    // show up as a key.
    dialog.outputDirEdit()->setText(QStringLiteral("/tmp/x"));
    selectData(dialog.languageCombo(), QStringLiteral("en_US"));
    selectData(dialog.ocrLanguageCombo(), QStringLiteral("en"));
    dialog.fileLoggingCheck()->setChecked(false);
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(appSettings().allKeys().isEmpty());
    QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("zh_CN"));
}

void TestSettingsDialog::okWithAnotherLanguageRetranslatesAtOnce()
{
    SettingsDialog dialog;
    selectData(dialog.ocrLanguageCombo(), QStringLiteral("chinese_cht"));
    selectData(dialog.languageCombo(), QStringLiteral("en_US"));
    // Called directly instead of clicking OK. The test runs no event loop between this call and
    // the checks, so the new texts must be in place when it returns.
    dialog.saveSettings();
    QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("en_US"));
    QCOMPARE(appSettings().value(SettingsKeys::language).toString(), QStringLiteral("en_US"));
    // The dialog heard the language change before it closed.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(dialog.browseButton()->text(), QStringLiteral("Browse..."));
    QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.fileLoggingCheck()->text(), QStringLiteral("Write a log file (logs/)"));
    QCOMPARE(itemTexts(dialog.ocrLanguageCombo()),
             (QStringList{"Chinese and English", "English", "Traditional Chinese", "Japanese", "Korean"}));
    // The entries were relabelled, but the selection has to survive: chinese_cht is still current,
    // now under the text Traditional Chinese.
    QCOMPARE(dialog.ocrLanguageCombo()->currentData().toString(), QStringLiteral("chinese_cht"));
    // The interface-language list keeps its native names.
    QCOMPARE(dialog.languageCombo()->itemText(0), QStringLiteral("简体中文"));
    QCOMPARE(appSettings().value(SettingsKeys::ocrLanguage).toString(), QStringLiteral("chinese_cht"));
}

void TestSettingsDialog::languageWithoutCatalogueFallsBackToSimplifiedChinese()
{
    SettingsDialog dialog;
    selectData(dialog.languageCombo(), QStringLiteral("de_DE")); // no catalogue beside this test
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("zh_CN"));
    // The language really in use is stored, not the de_DE that was selected, so the key and the
    // manager stay in step.
    QCOMPARE(appSettings().value(SettingsKeys::language).toString(), QStringLiteral("zh_CN"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("设置"));
}

QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
