/*
 * Tests how LanguageManager chooses, loads, saves and announces the interface language, using
 * small catalogues written into the program's own translations folder. Each of them translates one
 * probe text, so calling probe() shows which catalogue is really in effect, independently of what
 * currentLanguage() reports. The manager is a single shared instance, so init brings it back to
 * the source language before each test. Start-up is exercised through initialize, a user's switch
 * through setLanguage, and the bare loading step through loadTranslation.
 */
#include <QtTest>

#include "app/app_settings.h"
#include "app/language_manager.h"
#include "support/test_catalogue.h"

namespace {

// Serves both as the lookup key and as the expected result when no catalogue applies, since Qt
// returns the source text for a missing translation.
const char* const probeSource = "开始转换";

QString probe()
{
    return QCoreApplication::translate("LanguageProbe", probeSource);
}

QString savedLanguage()
{
    return appSettings().value(QLatin1String(SettingsKeys::language)).toString();
}

QString catalogueFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

// A catalogue that translates the probe text into `word`.
bool writeCatalogue(const QString& fileStem, const QString& language, const QString& word)
{
    // fileStem decides just the file name, while language is passed on to the catalogue builder.
    // The two differ for Portuguese: the file is Kalembrite_pt.qm, the language pt_BR.
    return TestCatalogue::build(catalogueFolder() + QStringLiteral("/Kalembrite_%1.qm").arg(fileStem),
                                language,
                                {{QStringLiteral("LanguageProbe"), QString::fromUtf8(probeSource), word}});
}

} // namespace

class TestLanguageManager : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. French and Russian get no catalogue, and the tests for failed
    // loading depend on that.
    void initTestCase()
    {
        // This program has its own folder, so its catalogues are its own.
        QDir(catalogueFolder()).removeRecursively();
        QVERIFY(writeCatalogue(QStringLiteral("de_DE"), QStringLiteral("de_DE"), QStringLiteral("Konvertieren")));
        QVERIFY(writeCatalogue(QStringLiteral("ja_JP"), QStringLiteral("ja_JP"), QStringLiteral("変換開始")));
        // Only the language's short name: Qt's loading falls back to it.
        QVERIFY(writeCatalogue(QStringLiteral("pt"), QStringLiteral("pt_BR"), QStringLiteral("Converter")));
    }

    // The notifier is dropped before any language is loaded, because one test installs a lambda
    // that refers to its own local counter, which no longer exists here. Clearing the settings and
    // the variable removes the other two sources of a language choice.
    void init()
    {
        appSettings().clear();
        qunsetenv("KALEMBRITE_LANG");
        LanguageManager::instance().setWindowNotifier({});
        LanguageManager::instance().loadTranslation(QStringLiteral("zh_CN"));
    }

    void cleanupTestCase() { QDir(catalogueFolder()).removeRecursively(); }

    void normalize_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en-GB") << "en-GB" << "en_US";
        QTest::newRow("EN") << "EN" << "en_US";
        QTest::newRow("english") << "english" << "en_US";
        // For Chinese, the script or region decides between the two variants: Hant, TW, HK and MO
        // give zh_TW, while plain zh gives zh_CN.
        QTest::newRow("zh-Hant-HK") << "zh-Hant-HK" << "zh_TW";
        QTest::newRow("zh-TW") << "zh-TW" << "zh_TW";
        QTest::newRow("zh_tw") << "zh_tw" << "zh_TW";
        QTest::newRow("zh-HK") << "zh-HK" << "zh_TW";
        QTest::newRow("zh_MO") << "zh_MO" << "zh_TW";
        // Pins a difference in letter case: lower-case zh_tw is recognised, but lower-case zh_hk
        // falls through to zh_CN.
        QTest::newRow("zh_hk exact only") << "zh_hk" << "zh_CN";
        QTest::newRow("zh") << "zh" << "zh_CN";
        // The spaces around the code must be ignored.
        QTest::newRow("zh_CN") << " zh_CN " << "zh_CN";
        QTest::newRow("ja") << "ja" << "ja_JP";
        QTest::newRow("KO_kr") << "KO_kr" << "ko_KR";
        QTest::newRow("es-MX") << "es-MX" << "es_ES";
        QTest::newRow("fr_CA") << "fr_CA" << "fr_FR";
        QTest::newRow("de-AT") << "de-AT" << "de_DE";
        QTest::newRow("ru") << "ru" << "ru_RU";
        QTest::newRow("pt_PT") << "pt_PT" << "pt_BR";
        QTest::newRow("it") << "it" << "it_IT";
        // An unknown code ends in English, not in the source language; so do "C" and an empty
        // code.
        QTest::newRow("xx") << "xx" << "en_US";
        QTest::newRow("C locale") << "C" << "en_US";
        QTest::newRow("empty") << "" << "en_US";
    }

    void normalize()
    {
        QFETCH(QString, code);
        QTEST(LanguageManager::normalizeLanguageCode(code), "expected");
    }

    void offersElevenLanguagesSourceFirst()
    {
        const auto languages = LanguageManager::availableLanguages();
        QCOMPARE(languages.size(), 11);
        QCOMPARE(languages.first().first, QStringLiteral("zh_CN"));
        QCOMPARE(languages.first().second, QStringLiteral("简体中文"));
        QCOMPARE(languages.last().first, QStringLiteral("it_IT"));
        // An offered code must normalise to itself, or choosing it from the list would load and
        // save a different language.
        for (const auto& [code, name] : languages)
            QCOMPARE(LanguageManager::normalizeLanguageCode(code), code);
    }

    void cataloguesAreBesideTheExecutable()
    {
        QCOMPARE(LanguageManager::translationsDir(), QFileInfo(catalogueFolder()).absoluteFilePath());
    }

    void forcedLanguageWinsAndIsNotSaved()
    {
        // Three sources disagree here: German is saved, Japanese is forced and Chinese is loaded
        // by init. The forced one must win for this run and leave the saved choice alone.
        appSettings().setValue(QLatin1String(SettingsKeys::language), QStringLiteral("de_DE"));
        qputenv("KALEMBRITE_LANG", "ja");
        QSignalSpy changed(&LanguageManager::instance(), &LanguageManager::languageChanged);
        LanguageManager::instance().initialize();
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("ja_JP"));
        QCOMPARE(probe(), QStringLiteral("変換開始"));
        QCOMPARE(savedLanguage(), QStringLiteral("de_DE"));
        // initialize sets the language without emitting languageChanged; setLanguage is the call
        // that announces a change.
        QCOMPARE(changed.count(), 0);
    }

    void savedLanguageIsLoadedAtStartUp()
    {
        // The saved value is a short code on purpose: it has to be normalised to de_DE before the
        // catalogue is looked up.
        appSettings().setValue(QLatin1String(SettingsKeys::language), QStringLiteral("de"));
        LanguageManager::instance().initialize();
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(probe(), QStringLiteral("Konvertieren"));
    }

    void missingCatalogueAtStartUpShowsTheSource()
    {
        // With no French catalogue, start-up settles on zh_CN, which needs no file, and stores
        // nothing.
        qputenv("KALEMBRITE_LANG", "fr_FR");
        LanguageManager::instance().initialize();
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(probe(), QString::fromUtf8(probeSource));
        QVERIFY(savedLanguage().isEmpty());
    }

    void shorterCatalogueNameIsFound()
    {
        QVERIFY(LanguageManager::instance().loadTranslation(QStringLiteral("pt-BR")));
        // The reported language is the full code that was asked for, not the shorter name of the
        // file that was found.
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("pt_BR"));
        QCOMPARE(probe(), QStringLiteral("Converter"));
    }

    void failedLoadKeepsTheLanguageButDropsItsCatalogue()
    {
        QVERIFY(LanguageManager::instance().loadTranslation(QStringLiteral("de_DE")));
        // Has to be registered before the call that logs. Qt Test also fails the test if the
        // message never arrives, so this checks the log line too.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[I18n\\] Failed to load .*Kalembrite_fr_FR\\.qm")));
        QVERIFY(!LanguageManager::instance().loadTranslation(QStringLiteral("fr")));
        // After a failed load the reported language and the visible text differ: German is still
        // current, but its catalogue is gone and the source text shows. setLanguage does not end
        // in this state, as the Russian test below shows.
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(probe(), QString::fromUtf8(probeSource));
    }

    void switchingSavesNotifiesAndTellsWindows()
    {
        int windowsTold = 0;
        LanguageManager::instance().setWindowNotifier([&windowsTold] { ++windowsTold; });
        QSignalSpy changed(&LanguageManager::instance(), &LanguageManager::languageChanged);
        // The hyphenated code checks that the signal and the saved setting both carry the
        // normalised form, de_DE.
        LanguageManager::instance().setLanguage(QStringLiteral("de-DE"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("de_DE"));
        QCOMPARE(windowsTold, 1);
        QCOMPARE(savedLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(probe(), QStringLiteral("Konvertieren"));
    }

    void switchingToAMissingCatalogueEndsInTheSourceLanguage()
    {
        LanguageManager::instance().setLanguage(QStringLiteral("de_DE"));
        // Created after the switch to German, so the single signal counted belongs to the failed
        // switch to Russian.
        QSignalSpy changed(&LanguageManager::instance(), &LanguageManager::languageChanged);
        LanguageManager::instance().setLanguage(QStringLiteral("ru_RU"));
        QCOMPARE(changed.count(), 1);
        // Listeners and the settings receive the language really in use, zh_CN, not the ru_RU that
        // was requested.
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("zh_CN"));
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(savedLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(probe(), QString::fromUtf8(probeSource));
    }

    void switchingToTheSourceLanguageNeedsNoFile()
    {
        // Japanese comes first so that the return to Chinese has a catalogue to remove; from the
        // initial state the probe would show the source text anyway.
        LanguageManager::instance().setLanguage(QStringLiteral("ja_JP"));
        QCOMPARE(probe(), QStringLiteral("変換開始"));
        LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("zh_CN"));
        QCOMPARE(probe(), QString::fromUtf8(probeSource));
        QCOMPARE(savedLanguage(), QStringLiteral("zh_CN"));
    }
};

// Creates a QCoreApplication without a GUI, which applicationDirPath and installed translators
// depend on.
QTEST_GUILESS_MAIN(TestLanguageManager)
#include "test_language_manager.moc"
