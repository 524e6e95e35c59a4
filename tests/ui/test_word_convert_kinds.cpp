/*
 * Drives a whole conversion as a user would: click a kind's button, add one good and one broken
 * file, start, and wait for the batch to end. Each data row repeats this in a new window, while
 * the temporary folder is shared by all rows. The expected messages are Chinese, so initTestCase()
 * fixes the language first.
 */
#include <QFile>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/language_manager.h"
#include "support/office_fixtures.h"
#include "ui/convert/convert_page.h"
#include "ui/home_page.h"
#include "ui/kalembrite.h"

// The five Office-to-Office kinds of the home page's Word group, run from
// their buttons through the conversion page: a good file succeeds and a
// broken one fails with the engine's message.
class TestWordConvertKinds : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    static QPushButton* kindButton(Kalembrite& window, int type)
    {
        // Gives null when the home page has no button for the kind; the caller checks this before
        // clicking.
        for (const HomePage::ButtonEntry& entry : window.home()->buttonEntries())
            if (entry.type == type)
                return entry.button;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
    }

    void kindRunsFromTheHomePage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("parseError");
        QTest::newRow("Word to Excel") << int(Kalembrite::WordToExcel) << "docx" << "xlsx" << "无法解析 DOCX 文件";
        QTest::newRow("Word to PowerPoint") << int(Kalembrite::WordToPpt) << "docx" << "pptx" << "无法解析 DOCX 文件";
        QTest::newRow("Word to HTML") << int(Kalembrite::WordToHtml) << "docx" << "html" << "无法解析 DOCX 文件";
        QTest::newRow("Excel to Word") << int(Kalembrite::ExcelToWord) << "xlsx" << "docx" << "无法解析 XLSX 文件";
        QTest::newRow("PowerPoint to Word") << int(Kalembrite::PptToWord) << "pptx" << "docx" << "无法解析 PPTX 文件";
    }
    void kindRunsFromTheHomePage()
    {
        QFETCH(int, type);
        QFETCH(QString, source);
        QFETCH(QString, extension);
        QFETCH(QString, parseError);
        const QString fixture = source == u"docx" ? OfficeFixtures::docx()
                                : source == u"xlsx" ? OfficeFixtures::xlsx()
                                                    : OfficeFixtures::pptx();
        QVERIFY(!fixture.isEmpty());
        // The type number keeps the rows apart in the shared folder: QFile::copy() does not
        // overwrite, and three kinds start from a docx file.
        const QString good = dir.filePath(QStringLiteral("报告%1.%2").arg(type).arg(source));
        QVERIFY(QFile::copy(fixture, good));
        const QString broken = dir.filePath(QStringLiteral("broken%1.%2").arg(type).arg(source));
        {
            // The inner block closes the file at its end, so the bytes are written out before the
            // page reads them.
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Starts with the ZIP signature but holds no archive, so the file is taken into the
            // table and fails only when it is parsed.
            file.write("PK\x03\x04 not really a package");
        }

        Kalembrite window;
        ConvertPage* page = window.page();
        QStringList shown;
        // Collects the message texts; the comparison below wants exactly one, the summary.
        page->setMessageSink([&shown](QMessageBox::Icon, const QString&, const QString& text) { shown << text; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton* button = kindButton(window, type);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.stack()->currentWidget(), page);

        page->addFiles({good, broken});
        QCOMPARE(page->fileTable->rowCount(), 2);
        // Connected before the click, so that the signal is recorded however soon it comes.
        QSignalSpy finished(page, &ConvertPage::conversionBatchFinished);
        QTest::mouseClick(page->startButton, Qt::LeftButton);
        QVERIFY(finished.wait(60000));
        QCOMPARE(shown, QStringList{QStringLiteral("转换完成。\n成功: 1 个\n失败: 1 个")});
        // Rows follow the order given to addFiles(): 0 is the good file, 1 the broken one.
        QCOMPARE(page->rowProgressBar(0)->text(), QStringLiteral("✓ 完成"));
        QCOMPARE(page->rowProgressBar(1)->text(), QStringLiteral("失败"));
        QCOMPARE(page->rowProgressBar(1)->toolTip(), parseError);
        // The result lies beside its source with the same base name and the new extension; a
        // failed file must leave nothing there.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("报告%1.%2").arg(type).arg(extension))).size() > 0);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("broken%1.%2").arg(type).arg(extension))));
    }
};

QTEST_MAIN(TestWordConvertKinds)
#include "test_word_convert_kinds.moc"
