/*
 * Checks that the icons the interface looks up really load from the compiled-in resources. The
 * _data slots each build a table with one path per row, and QtTest runs the slot of the same name
 * once for each row. One table gathers paths from the icon lookup functions and from fixed names;
 * its images must load, be square and hold both drawn and clear pixels. The other table lists SVG
 * paths that must not exist.
 */
#include <QFile>
#include <QImage>
#include <QTest>

#include "jobs/catalogue/convert_type_icon.h"

using Kinds = KalembriteKinds;

class TestIconResources : public QObject {
    Q_OBJECT
private slots:
    void everyNamedIconIsEmbedded_data();
    void everyNamedIconIsEmbedded();
    void iconsNamedAsSvgStayAbsent_data();
    void iconsNamedAsSvgStayAbsent();
};

void TestIconResources::everyNamedIconIsEmbedded_data()
{
    QTest::addColumn<QString>("path");
    for (int type = 0; type <= 25; ++type) {
        // Kind 16 is left out, so the range 0 to 25 gives 25 rows.
        if (type != 16)
            QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(type))) << convertTypeIcon(Kinds::ConvertType(type));
    }
    for (int category = Kinds::Video; category <= Kinds::WordConvert; ++category) {
        QTest::newRow(qPrintable(QStringLiteral("group %1").arg(category)))
            << iconResourcePath(convertCategoryIconKey(Kinds::ConvertCategory(category)));
    }
    for (const char* key : {"app", "files", "folder", "select", "clear", "back_home"})
        QTest::newRow(key) << iconResourcePath(key);
    for (const char* path : {":/resources/arrow_up.png", ":/resources/arrow_down.png", ":/resources/btn_delete.png",
                             ":/resources/btn_open_file.png", ":/resources/btn_open_folder.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestIconResources::everyNamedIconIsEmbedded()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QVERIFY(image.width() >= 32 && image.width() == image.height());
    QVERIFY(image.hasAlphaChannel());
    // Drawn, not blank: some pixels are opaque and some are not.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < argb.height(); ++y) {
        // A pixel counts as opaque above alpha 200 of 255, so soft edges below that fall on the
        // other side; the comparison adds 1 or 0.
        for (int x = 0; x < argb.width(); ++x)
            opaque += qAlpha(argb.pixel(x, y)) > 200;
    }
    QVERIFY(opaque > 0);
    QVERIFY(opaque < argb.width() * argb.height());
}

void TestIconResources::iconsNamedAsSvgStayAbsent_data()
{
    QTest::addColumn<QString>("path");
    for (const char* key : {"add_file", "add_folder", "app_quit", "settings", "about_info"})
        QTest::newRow(key) << QStringLiteral(":/resources/icons/%1.svg").arg(QLatin1String(key));
}

void TestIconResources::iconsNamedAsSvgStayAbsent()
{
    QFETCH(QString, path);
    // A path starting with ":/" is looked up in the embedded resources, not on disk.
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestIconResources)
#include "test_icon_resources.moc"
