/*
 * Tests trConvError, which translates converter error texts by looking in two catalogue contexts,
 * ConvErrors and Varnethert. The tests run it with no catalogue, with a small one built for the
 * purpose and with the German catalogue built beside the program. Translators are installed on the
 * application as a whole, so each test removes its own before it ends.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <QTranslator>

#include "app/tr_conv_error.h"
#include "support/test_catalogue.h"
#include "support/testing_env.h"

class TestTrConvError : public QObject {
    Q_OBJECT
private slots:
    void withoutCatalogueTheTextStays()
    {
        QCOMPARE(trConvError("无法打开文件"), QStringLiteral("无法打开文件"));
    }

    void looksInBothContexts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only ConvErrors") << "无法打开文件" << "conv: cannot open";
        // The text exists in both contexts with different translations, which makes the order of
        // the lookup visible.
        QTest::newRow("both, ConvErrors first") << "文件已损坏" << "conv: damaged";
        QTest::newRow("only Varnethert") << "密码错误" << "varn: wrong password";
        // A text found in neither context comes back unchanged, not empty.
        QTest::newRow("neither") << "未知错误" << "未知错误";
    }

    void looksInBothContexts()
    {
        QFETCH(QString, source);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString qm = dir.filePath(QStringLiteral("errors.qm"));
        const QString conv = QStringLiteral("ConvErrors");
        const QString varn = QStringLiteral("Varnethert");
        QVERIFY(TestCatalogue::build(qm, QStringLiteral("en_US"),
                                     {{conv, QStringLiteral("无法打开文件"), QStringLiteral("conv: cannot open")},
                                      {conv, QStringLiteral("文件已损坏"), QStringLiteral("conv: damaged")},
                                      {varn, QStringLiteral("文件已损坏"), QStringLiteral("varn: damaged")},
                                      {varn, QStringLiteral("密码错误"), QStringLiteral("varn: wrong password")}}));
        QTranslator translator;
        QVERIFY(translator.load(qm));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Owns the bytes that constData() points to, so it has to live until the call has
        // returned.
        const QByteArray utf8 = source.toUtf8();
        QTEST(trConvError(utf8.constData()), "expected");
        QCoreApplication::removeTranslator(&translator);
    }

    // The shipped catalogues are built beside the program.
    void shippedCatalogueTranslatesAVarnethertText()
    {
        QTranslator translator;
        // Loads the real German catalogue, so rewording this entry there means changing the
        // expected text below as well.
        QVERIFY(translator.load(TestEnv::binDir() + QStringLiteral("/translations/Kalembrite_de_DE.qm")));
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(trConvError("输入或输出路径无效"), QStringLiteral("Ungültiger Eingabe- oder Ausgabepfad"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_GUILESS_MAIN(TestTrConvError)
#include "test_tr_conv_error.moc"
