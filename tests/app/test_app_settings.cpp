/*
 * Checks the settings helpers against the real user-scope store: its identity, the defaults when
 * nothing is stored, and that stored values override them. The tests write through one temporary
 * appSettings() object and read through the helpers, so a value has to travel from one settings
 * object to another.
 */
#include <QtTest>

#include "app/app_settings.h"

class TestAppSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function, so a value stored by one test cannot hide a
    // default expected by the next.
    void init() { appSettings().clear(); }

    void storeIsTheProgramsOwn()
    {
        const QSettings settings = appSettings();
        QCOMPARE(settings.organizationName(), QStringLiteral("Tovik"));
        QCOMPARE(settings.applicationName(), QStringLiteral("Kalembrite"));
        QCOMPARE(settings.scope(), QSettings::UserScope);
        QVERIFY(settings.fileName().endsWith(QStringLiteral("Tovik/Kalembrite.conf")));
    }

    void defaultsWhenAbsent()
    {
        QVERIFY(defaultOutputDir().isEmpty());
        QCOMPARE(fileLoggingEnabled(), true);
        QCOMPARE(preferLibreOfficeForOfficeToPdf(), true);
    }

    void storedValuesAreRead()
    {
        // The stored values differ from the defaults checked above (empty, true, true), so a
        // helper that ignored the store would fail here.
        appSettings().setValue(QLatin1String(SettingsKeys::defaultOutputDir), QStringLiteral("/srv/out"));
        appSettings().setValue(QLatin1String(SettingsKeys::fileLogging), false);
        appSettings().setValue(QLatin1String(SettingsKeys::preferLibreOfficeOfficeToPdf), false);
        QCOMPARE(defaultOutputDir(), QStringLiteral("/srv/out"));
        QCOMPARE(fileLoggingEnabled(), false);
        QCOMPARE(preferLibreOfficeForOfficeToPdf(), false);
    }

    // A write through one settings object is seen by the next fresh one, on
    // any thread: nothing is cached in between.
    void everyAccessSeesTheLatestValue()
    {
        appSettings().setValue(QLatin1String(SettingsKeys::fileLogging), false);
        // Starts as the opposite of the stored value, so false can only come from the thread's own
        // read.
        bool seen = true;
        QThread* thread = QThread::create([&seen] { seen = fileLoggingEnabled(); });
        thread->start();
        // A successful wait means that the thread has finished, so seen can be read without a lock
        // and the thread object deleted.
        QVERIFY(thread->wait(10000));
        delete thread;
        QCOMPARE(seen, false);
        appSettings().setValue(QLatin1String(SettingsKeys::fileLogging), true);
        QCOMPARE(fileLoggingEnabled(), true);
    }
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "test_app_settings.moc"
