/*
 * Checks, one table row at a time, that isDamagedOfficePackage needs both a .docx, .xlsx or .pptx
 * name and first bytes of no recognised kind before it calls a file damaged.
 */
#include "conversion/inputs/damaged_office_package_probe.h"

#include "support/test_files.h"

#include <QTemporaryDir>
#include <QTest>

class TestDamagedOfficePackageProbe : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void judgesByNameAndFirstBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        // The length is given because the data holds zero bytes; without it the array would end
        // after the first byte.
        const QByteArray binary("\x13\x00\x9f\xfe\x00\x41garbage", 13);
        QTest::newRow("binary bytes named .docx") << "a.docx" << binary << true;
        QTest::newRow("zeros named .xlsx") << "b.xlsx" << QByteArray(600, '\0') << true;
        // The upper-case ending must be matched like the lower-case one.
        QTest::newRow("binary bytes named .PPTX") << "c.PPTX" << binary << true;
        // The leading signature is enough here; these eight bytes are no complete ZIP file.
        QTest::newRow("a ZIP package") << "d.docx" << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << false;
        QTest::newRow("an empty ZIP") << "e.xlsx" << QByteArray("PK\x05\x06\x00\x00", 6) << false;
        QTest::newRow("a compound file") << "f.docx" << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10)
                                         << false;
        QTest::newRow("a web page saved as .xlsx") << "g.xlsx"
                                                   << QByteArray("<html><body><table><tr><td>1</td></tr></table>")
                                                   << false;
        // The same bytes as in the damaged rows, so only the name makes the difference.
        QTest::newRow("binary bytes of an old Word name") << "h.doc" << binary << false;
        QTest::newRow("binary bytes of a picture") << "i.png" << binary << false;
    }
    void judgesByNameAndFirstBytes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        // Each row has its own file name, so no row reads another's content.
        const QString path = dir.filePath(name);
        QVERIFY(TestFiles::write(path, content));
        QCOMPARE(isDamagedOfficePackage(path), damaged);
    }
};

QTEST_GUILESS_MAIN(TestDamagedOfficePackageProbe)
#include "test_damaged_office_package_probe.moc"
