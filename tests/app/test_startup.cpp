#include <QtTest>

#include <QMainWindow>
#include <QTimer>

#include <csignal>

#include "app/app_settings.h"
#include "app/file_log.h"
#include "app/language_manager.h"
#include "ui/kalembrite_run.h"

namespace {

class LanguageChangeCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

QString programDir()
{
    // The application object only exists inside the run.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(QLatin1Char('/'), 0, -2);
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Runs the program's whole life in this process: start-up, a shown main
// window, a close, shut-down.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void runsLogsAndClosesCleanly()
    {
        const QString logs = programDir() + QStringLiteral("/logs");
        QDir(logs).removeRecursively();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("KALEMBRITE_LANG");
        qunsetenv("KALEMBRITE_TLS_BACKEND");
        qunsetenv("QT_TLS_BACKEND");

        QByteArray arg0 = QFile::encodeName(programDir() + QStringLiteral("/app_test_startup"));
        char* argv[] = {arg0.data(), nullptr};
        int argc = 1;
        bool shownVisible = false;
        QString organisation;
        int synchronousLanguageChanges = -1;
        const int result = runKalembrite(argc, argv, [&](QMainWindow& window) {
            shownVisible = window.isVisible();
            organisation = QCoreApplication::organizationName();
            LanguageChangeCounter counter;
            window.installEventFilter(&counter);
            LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
            synchronousLanguageChanges = counter.count;
            window.removeEventFilter(&counter);
            QTimer::singleShot(0, &window, &QWidget::close);
        });

        QCOMPARE(result, 0);
        QVERIFY(shownVisible);
        QCOMPARE(organisation, QStringLiteral("Tovik"));
        QVERIFY(synchronousLanguageChanges >= 1);

        const QStringList lines =
            readLines(logs + QLatin1Char('/') + logFileName(QDate::currentDate()));
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.at(0).endsWith(QStringLiteral(" [INFO] Kalembrite logging started")));
        QVERIFY(lines.at(1).contains(QStringLiteral(" [INFO] [NetSsl] supportsSsl= ")));
        // The backend choice comes before the file log exists.
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QStringLiteral("QT_TLS_BACKEND")), qPrintable(line));
        QCOMPARE(qgetenv("QT_TLS_BACKEND"), QByteArray("openssl"));
    }

    // Without a display the window cannot be closed by hand; a termination
    // signal closes it and the run ends through its shut-down steps.
    void terminationSignalClosesTheWindow()
    {
        QByteArray arg0 = QFile::encodeName(programDir() + QStringLiteral("/app_test_startup"));
        char* argv[] = {arg0.data(), nullptr};
        int argc = 1;
        bool neededTheFallback = false;
        struct sigaction before = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
        const int result = runKalembrite(argc, argv, [&](QMainWindow& window) {
            QTimer::singleShot(0, &window, [] { ::raise(SIGTERM); });
            QTimer::singleShot(20000, &window, [&] {
                neededTheFallback = true;
                QCoreApplication::exit(3);
            });
        });
        QVERIFY(!neededTheFallback);
        QCOMPARE(result, 0);
        // The handler that was there before the run is back.
        struct sigaction after = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }
};

int main(int argc, char* argv[])
{
    // No application object here: the run under test makes its own.
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
