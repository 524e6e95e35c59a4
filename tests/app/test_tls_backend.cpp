/*
 * Tests the choice of Qt's TLS backend at two levels. chooseTlsBackend takes its inputs as
 * arguments, so the table can cover Windows and Linux rules on one machine. configureTlsBackend is
 * then run against the real environment variables of this process. The remaining tests cover the
 * search for OpenSSL libraries in a folder, the executable's folder and the report of TLS support.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "app/tls_backend.h"

namespace {

const QString switchedLine =
    QStringLiteral("[NetSsl] QT_TLS_BACKEND=openssl but no OpenSSL DLLs; switched to Schannel");

} // namespace

class TestTlsBackend : public QObject {
    Q_OBJECT
private slots:
    // The first four columns are the inputs: the program's own variable, Qt's variable, whether
    // OpenSSL libraries lie beside the program, and the system's default backend. The last three
    // are the expected result.
    void rules_data()
    {
        QTest::addColumn<QByteArray>("kalembrite");
        QTest::addColumn<QByteArray>("qt");
        QTest::addColumn<bool>("bundled");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("log");

        const QByteArray win = "schannel";
        const QByteArray lin = "openssl";
        // The program's own variable is taken as it is, even against a Qt variable that is already
        // set, and no log line is produced.
        QTest::newRow("own variable wins, silently")
            << QByteArray("cert-only") << QByteArray("openssl") << false << win
            << true << QByteArray("cert-only") << QString();
        // The value "x" names no known backend, so the row shows that the value is passed on
        // unchecked.
        QTest::newRow("own variable wins over empty")
            << QByteArray("x") << QByteArray() << true << lin << true << QByteArray("x") << QString();
        // Bundled libraries outweigh the system default: the result is openssl although the
        // default is schannel.
        QTest::newRow("empty, bundled") << QByteArray() << QByteArray() << true << win
                                        << true << QByteArray("openssl")
                                        << QStringLiteral("[NetSsl] QT_TLS_BACKEND = \"openssl\"");
        QTest::newRow("empty, none, windows") << QByteArray() << QByteArray() << false << win
                                              << true << QByteArray("schannel")
                                              << QStringLiteral("[NetSsl] QT_TLS_BACKEND = \"schannel\"");
        QTest::newRow("empty, none, linux") << QByteArray() << QByteArray() << false << lin
                                            << true << QByteArray("openssl")
                                            << QStringLiteral("[NetSsl] QT_TLS_BACKEND = \"openssl\"");
        // The one case in the table where a value already set for Qt is replaced without the
        // program's own variable: openssl is requested, no libraries are bundled and the default
        // is schannel.
        QTest::newRow("openssl, none, windows") << QByteArray() << QByteArray("openssl") << false << win
                                                << true << QByteArray("schannel") << switchedLine;
        // The same request with openssl as the default is left alone, as the system is expected to
        // supply the libraries.
        QTest::newRow("openssl, none, linux needs no change")
            << QByteArray() << QByteArray("openssl") << false << lin << false << QByteArray() << QString();
        QTest::newRow("openssl, bundled") << QByteArray() << QByteArray("openssl") << true << win
                                          << false << QByteArray() << QString();
        // The comparison is case-sensitive: "OpenSSL" does not count as "openssl", so the switch
        // to schannel does not happen.
        QTest::newRow("other letter case left alone")
            << QByteArray() << QByteArray("OpenSSL") << false << win << false << QByteArray() << QString();
        QTest::newRow("other backend left alone")
            << QByteArray() << QByteArray("schannel") << true << win << false << QByteArray() << QString();
    }

    void rules()
    {
        QFETCH(QByteArray, kalembrite);
        QFETCH(QByteArray, qt);
        QFETCH(bool, bundled);
        QFETCH(QByteArray, system);
        const TlsBackendChoice choice = chooseTlsBackend(kalembrite, qt, bundled, system);
        QTEST(choice.changed, "changed");
        // The value is compared just for rows that expect a change; without one it has no meaning
        // to the caller.
        QFETCH(bool, changed);
        if (changed)
            QTEST(choice.value, "value");
        QTEST(choice.logLine, "log");
    }

    void bundledLibrariesAreFoundByEveryName_data()
    {
        QTest::addColumn<QString>("name");
        // The rows come from the function's own list, so a name added there is tested without a
        // change here.
        for (const QString& name : bundledOpenSslLibraryNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void bundledLibrariesAreFoundByEveryName()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The empty folder must give false first, otherwise the true below would prove nothing
        // about the new file.
        QVERIFY(!bundledOpenSslPresent(dir.path()));
        QFile file(dir.filePath(name));
        // An empty file is enough, because the search goes by name and does not load the library.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(bundledOpenSslPresent(dir.path()));
    }

    void linuxNamesAreLookedFor()
    {
        const QStringList names = bundledOpenSslLibraryNames();
        QVERIFY(names.contains(QStringLiteral("libssl.so.3")));
        QVERIFY(names.contains(QStringLiteral("libcrypto.so.3")));
        // Fixes which name comes first in the list, besides the Linux names being present.
        QCOMPARE(names.first(), QStringLiteral("libssl-3-x64.dll"));
        QVERIFY(!bundledOpenSslPresent(QString()));
    }

    void executableFolderNeedsNoApplicationObject()
    {
        // Qt's applicationDirPath needs an application object and serves as the reference here.
        QCOMPARE(executableFolder(), QCoreApplication::applicationDirPath());
    }

    void environmentIsSet()
    {
        // The two variables disagree, so the result shows that the program's own one overwrites
        // Qt's.
        qputenv("KALEMBRITE_TLS_BACKEND", "cert-only");
        qputenv("QT_TLS_BACKEND", "openssl");
        configureTlsBackend();
        QCOMPARE(qgetenv("QT_TLS_BACKEND"), QByteArray("cert-only"));

        qunsetenv("KALEMBRITE_TLS_BACKEND");
        qunsetenv("QT_TLS_BACKEND");
        // Must be registered before the call. With openssl as the system default, this line is
        // expected whether or not libraries are bundled, as the table above shows.
        QTest::ignoreMessage(QtInfoMsg, "[NetSsl] QT_TLS_BACKEND = \"openssl\"");
        configureTlsBackend();
        QCOMPARE(qgetenv("QT_TLS_BACKEND"), QByteArray("openssl"));
    }

    void capabilityIsReported()
    {
        // Accepts true or false and any backend and version text, so the test checks the form of
        // the line and not what this machine supports.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral(
                                 "^\\[NetSsl\\] supportsSsl= (true|false) backend= \".*\" version= \".*\"$")));
        logTlsCapability();
    }
};

QTEST_GUILESS_MAIN(TestTlsBackend)
#include "test_tls_backend.moc"
