/*
 * Drives the real main window from the home page to a finished batch, and checks what the user
 * reads along the way. Clicking a kind button brings up the convert page; files go in with
 * addFiles, the Start button runs the batch, and conversionBatchFinished marks its end. Launched
 * programs and summary messages are diverted into lambdas, so the tests can inspect or ignore
 * them. The language lives in one shared LanguageManager, which initTestCase sets to zh_CN and
 * which each test must leave that way, because the expected texts depend on it.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include "app/language_manager.h"
#include "support/fake_programs.h"
#include "support/pdf_fixtures.h"
#include "support/testing_env.h"
#include "ui/convert/convert_page.h"
#include "ui/home_page.h"
#include "ui/kalembrite.h"

// The road a user walks in the real main window: a kind chosen on the home
// page, files added, Start clicked, rows finished or failed, the summary, the
// Word file opened by another program, and the language switched from the menu
// with the results on screen.
class TestEndToEnd : public QObject {
    Q_OBJECT

    struct Shown {
        QString title;
        QString text;
    };

    // Shared by the tests and removed with the test object. Converted files land beside their
    // source, so the DOCX is looked up here too, and source names must differ between tests.
    QTemporaryDir dir;

    // Returns null when no home page button carries the kind, so check the result before clicking
    // it.
    static QPushButton* kindButton(Kalembrite& window, int type)
    {
        for (const HomePage::ButtonEntry& entry : window.home()->buttonEntries()) {
            if (entry.type == type)
                return entry.button;
        }
        return nullptr;
    }

    // Widgets of the window whose tooltip would show with a see-through
    // background (black on a desktop without compositing).
    static QStringList seeThroughTooltips(QWidget& window)
    {
        QStringList problems;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->toolTip().isEmpty() || !widget->isVisible())
                continue;
            // showText takes global coordinates, hence the mapping of a point just inside the
            // widget. The tip is a separate top-level window of a private Qt class, which is why
            // it is found by class name among the top-level widgets.
            QToolTip::showText(widget->mapToGlobal(QPoint(4, 4)), widget->toolTip(), widget);
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->inherits("QTipLabel") && top->isVisible()
                    && top->palette().color(QPalette::Window).alpha() < 255)
                    problems << QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(), widget->toolTip());
            }
            QToolTip::hideText();
        }
        return problems;
    }

    // Pages of a dozen lines of text each, the first line "Page N".
    static QJsonObject reportPages(int count)
    {
        QJsonArray pages;
        for (int page = 1; page <= count; ++page) {
            QString content = QStringLiteral("BT /F1 12 Tf 72 700 Td 16 TL (Page %1) Tj").arg(page);
            for (int line = 1; line <= 12; ++line)
                content += QStringLiteral(" T* (Line %1: revenue grew in every region this quarter.) Tj").arg(line);
            content += QStringLiteral(" ET");
            pages.append(QJsonObject{{"width", 612}, {"height", 792},
                                     {"resources", PdfFixtures::standardFontResources()}, {"content", content}});
        }
        return QJsonObject{{"pages", pages}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
    }

    void pdfToWordFromTheHomePage()
    {
        const QString good = dir.filePath(QStringLiteral("季度报告.pdf"));
        QVERIFY(PdfFixtures::write(reportPages(3), good));
        const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The header and end marker are there but no readable object is, so the file is
            // accepted as a row, shows no page count and fails on conversion.
            file.write("%PDF-1.7\n1 0 obj garbage\n%%EOF\n");
        }

        Kalembrite window;
        QList<QStringList> started;
        // Records each launch instead of performing it, and reports success to the caller. The
        // list must still be empty after the batch.
        window.setProcessStarter([&started](const QString& program, const QStringList& arguments) {
            started.append(QStringList{program} + arguments);
            return true;
        });
        ConvertPage* page = window.page();
        QList<Shown> shown;
        page->setMessageSink([&shown](QMessageBox::Icon, const QString& title, const QString& text) {
            shown.append({title, text});
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QPushButton* pdfToWord = kindButton(window, Kalembrite::PdfToWord);
        QVERIFY(pdfToWord);
        QTest::mouseClick(pdfToWord, Qt::LeftButton);
        QCOMPARE(window.stack()->currentWidget(), page);
        QCOMPARE(page->formatCombo->currentText(), QStringLiteral("DOCX"));

        page->addFiles({good, damaged});
        QCOMPARE(page->fileTable->rowCount(), 2);
        // The page count arrives from a lookup off the GUI thread, so this comparison retries
        // while events are processed.
        QTRY_COMPARE(page->fileTable->item(0, 2)->text(), QStringLiteral("3"));
        QCOMPARE(page->fileTable->item(1, 2)->text(), QStringLiteral("-"));

        // The spy is attached before the click, so the signal cannot be missed. The two checks
        // after the click run before the event loop turns again, so the button text and the
        // disabled back button must change within the click itself.
        QSignalSpy finished(page, &ConvertPage::conversionBatchFinished);
        QTest::mouseClick(page->startButton, Qt::LeftButton);
        QCOMPARE(page->startButton->text(), QStringLiteral("停止转换"));
        QVERIFY(!page->backButton->isEnabled());
        QVERIFY(finished.wait(60000));
        // One failed row is enough to make the whole batch report false, although the other row
        // succeeded.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(started.isEmpty());

        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("转换结果"));
        QCOMPARE(shown.at(0).text, QStringLiteral("转换完成。\n成功: 1 个\n失败: 1 个"));
        QCOMPARE(page->rowProgressBar(0)->text(), QStringLiteral("✓ 完成"));
        QCOMPARE(page->rowProgressBar(1)->text(), QStringLiteral("失败"));
        // Kept so that the reason can be compared after the language has gone to English and back.
        const QString failure = page->rowProgressBar(1)->toolTip();
        QVERIFY(!failure.isEmpty());
        QCOMPARE(page->startButton->text(), QStringLiteral("开始转换"));
        QVERIFY(page->backButton->isEnabled());

        const QString docx = dir.filePath(QStringLiteral("季度报告.docx"));
        QVERIFY(QFile::exists(docx));
        // Reads the result with python-docx rather than this program's own code. Walking every w:t
        // element also reaches text inside tables, and joining with spaces finds "Page 2" even if
        // the words are in separate runs.
        const TestEnv::ProcessOutput read = TestEnv::runPythonCode(QStringLiteral(R"(
import sys, docx
from docx.oxml.ns import qn
body = docx.Document(sys.argv[1]).element.body
print(" ".join(t.text for t in body.iter(qn("w:t")) if t.text))
)"), {docx});
        QVERIFY2(read.ok(), read.standardError.constData());
        QVERIFY2(read.standardOutput.contains("Page 2"), read.standardOutput.constData());

        // Done while the results are on screen, so the failed row's tooltip is among those
        // examined.
        const QStringList seeThrough = seeThroughTooltips(window);
        QVERIFY2(seeThrough.isEmpty(), qPrintable(seeThrough.join('\n')));

        // English from the menu, then back: the finished rows say so in each language.
        QAction* english = window.enUsLanguageAction();
        QVERIFY(english);
        english->trigger();
        // Without a built catalogue the language does not change. The skip ends the test here,
        // after the conversion checks have already run.
        if (LanguageManager::instance().currentLanguage() != QLatin1String("en_US"))
            QSKIP("English catalogue not built");
        QCOMPARE(page->startButton->text(), QStringLiteral("Start"));
        QCOMPARE(page->rowProgressBar(0)->text(), QStringLiteral("✓ Done"));
        QCOMPARE(page->rowProgressBar(1)->text(), QStringLiteral("Failed"));
        // The reason has to follow the language, so a tooltip frozen as text when the row failed
        // would not pass.
        QVERIFY(page->rowProgressBar(1)->toolTip() != failure);
        window.zhCnLanguageAction()->trigger();
        QCOMPARE(page->rowProgressBar(1)->toolTip(), failure);
        QCOMPARE(page->rowProgressBar(0)->text(), QStringLiteral("✓ 完成"));
        QCOMPARE(page->rowProgressBar(1)->text(), QStringLiteral("失败"));
    }

    // LibreOffice cannot load a damaged Word file and says so on its error
    // output, and the built-in engine cannot read it either: the row's reason
    // is this program's own, in the user's language, and what LibreOffice
    // printed goes to the log.
    void libreOfficeFailureReason_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        // The reason has one line per engine, in the order they are named: LibreOffice first, then
        // the built-in one.
        QTest::newRow("zh_CN") << "zh_CN"
                               << "LibreOffice: LibreOffice 无法打开此文件（文件可能已损坏、受密码保护或格式不受支持）\n"
                                  "内置引擎: 无法解析 DOCX 文件";
        QTest::newRow("en_US") << "en_US"
                               << "LibreOffice: LibreOffice could not open this file (it may be damaged, "
                                  "password-protected or of an unsupported format)\nBuilt-in engine: Cannot parse the DOCX file";
    }

    void libreOfficeFailureReason()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QTemporaryDir work;
        FakePrograms::EnvironmentGuard env;
        // The fake program and its mode are set before the window exists and stay in place through
        // the batch.
        env.set("KALEMBRITE_SOFFICE", FakePrograms::fakeSoffice());
        env.set("FAKE_SOFFICE_MODE", QStringLiteral("nothing"));
        env.set("FAKE_PID_FILE", work.filePath(QStringLiteral("helper.pid")));
        env.set("FAKE_ARGS_FILE", work.filePath(QStringLiteral("args.txt")));
        const QString damaged = dir.filePath(QStringLiteral("损坏的报告.docx"));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Begins with the letters of a ZIP signature but holds no archive, so the built-in
            // engine cannot parse it either.
            file.write("PK not really a package");
        }
        // Set before the window is built, so its texts and the failure reason come out in the
        // language of the data row.
        LanguageManager::instance().setLanguage(language);
        if (LanguageManager::instance().currentLanguage() != language)
            QSKIP("catalogue not built");

        Kalembrite window;
        window.setProcessStarter([](const QString&, const QStringList&) { return true; });
        ConvertPage* page = window.page();
        page->setMessageSink([](QMessageBox::Icon, const QString&, const QString&) {});
        window.show();
        QTest::mouseClick(kindButton(window, Kalembrite::WordToPdf), Qt::LeftButton);
        page->addFiles({damaged});
        QCOMPARE(page->fileTable->rowCount(), 1);
        // Must be registered before the batch starts. It also acts as a check: Qt Test fails the
        // test if the expected warning never appears.
        QTest::ignoreMessage(QtWarningMsg, "[LibreOffice] error output: Error: source file could not be loaded");
        QSignalSpy finished(page, &ConvertPage::conversionBatchFinished);
        QTest::mouseClick(page->startButton, Qt::LeftButton);
        QVERIFY(finished.wait(60000));
        QCOMPARE(page->rowProgressBar(0)->toolTip(), reason);
        // The manager outlives this window, so the language from initTestCase is put back.
        LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
