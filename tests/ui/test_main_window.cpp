/*
 * Drives the main window and its conversion page as a user would, by clicking buttons, triggering
 * menu actions and sending events, then reads the widgets' state back. The outside world is
 * replaced through hooks: a recorder takes the shutdown command, a job runner stands in for the
 * converters, and a message sink or a timer deals with modal boxes. Settings and the interface
 * language are shared by the whole process, so init resets both before every test and data row.
 * Hooks and timers must be set up before the action that uses them, because modal boxes block the
 * caller.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMutex>
#include <QProgressBar>
#include <QSpinBox>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <atomic>

#include "app/app_settings.h"
#include "app/language_manager.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "ui/language_change_broadcast.h"
#include "ui/convert/convert_page.h"
#include "ui/home_page.h"
#include "ui/kalembrite.h"
#include "ui/settings_dialog.h"

namespace {

// One command the window asked to start. The recorder appends these to the started list, so a test
// can count the requests and compare program and arguments.
struct StartedCommand {
    QString program;
    QStringList arguments;
};

QStringList menuTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Searches the home page's button list for the given conversion type. It returns null when no
// button has that type, and the callers here use the result at once, so they must pass a type that
// has a button.
QPushButton* kindButton(Kalembrite& window, int type)
{
    for (const HomePage::ButtonEntry& entry : window.home()->buttonEntries()) {
        if (entry.type == type)
            return entry.button;
    }
    return nullptr;
}

// Reads the check box of each row from column 0, top to bottom. Every row must have an item there,
// since it is dereferenced without a test.
QList<Qt::CheckState> checkStates(QTableWidget* table)
{
    QList<Qt::CheckState> states;
    for (int row = 0; row < table->rowCount(); ++row)
        states << table->item(row, 0)->checkState();
    return states;
}

// Closes the next modal box and reports its title and text.
void closeNextMessageBox(QString* title, QString* text)
{
    // The zero timer fires once an event loop runs, which here is the loop of the modal box
    // itself. It therefore has to be armed before the action that opens the box. Both strings must
    // outlive the shot. If no message box is active they keep their old, empty values and the
    // caller's comparison fails.
    QTimer::singleShot(0, [title, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *title = box->windowTitle();
        *text = box->text();
        // Accepting ends the box's own loop, so the action that opened it can return to the test.
        box->accept();
    });
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startLayout();
    void shutdownOptionIsStored();
    void shutdownOnlyAfterBatchThatWasNotStopped_data();
    void shutdownOnlyAfterBatchThatWasNotStopped();
    void shutdownThatCannotStartSaysSo();
    void shutdownCommandOfThisPlatform();
    void choosingTaskOpensEmptyConversionPage();
    void backHomeKeepsRows();
    void selectAllToggles();
    void menuAddFilesOnHomePageExplains();
    void summaryBoxIsWideEnoughForItsTitle_data();
    void summaryBoxIsWideEnoughForItsTitle();
    void aboutBoxNamesWhatOcrNeeds();
    void languageSwitchRetranslatesWithoutRebuilding();
    void languageOutsideMenuChecksNothing();
    void pageShowsWhereFilesGo();
    void droppedFileOfAnotherTypeIsReported_data();
    void droppedFileOfAnotherTypeIsReported();
    void languageChangeDuringBatchKeepsEveryChoice_data();
    void languageChangeDuringBatchKeepsEveryChoice();
    void languageChosenInSettingsDialogRetranslatesWindow();
    void hoveringMenusKeepsTheStatusMessage();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void closingWithoutBatchClosesAtOnce();
    void closingDuringBatchWaitsForItsEnd();

private:
    // Every window of this test records its shutdown command instead of running it.
    void recordShutdowns(Kalembrite& window)
    {
        // Returning true tells the window that the process started. The lambda holds this test
        // object, which outlives the windows because they are locals of its test functions.
        window.setProcessStarter([this](const QString& program, const QStringList& arguments) {
            started.append({program, arguments});
            return true;
        });
    }
    QStringList makeImages(int count);
    // One folder for the whole run, deleted together with the test object. Tests share it, so
    // files with fixed names are overwritten by later rows.
    QTemporaryDir files;
    // Is never reset, which keeps picture names unique across tests in the shared folder.
    int imageCount = 0;
    // Shutdown commands recorded since init last emptied the list.
    QList<StartedCommand> started;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(files.isValid());
    // What the program registers at start-up: windows hear of a language change.
    installLanguageChangeBroadcast();
}

void TestMainWindow::init()
{
    // Runs before each test function and again before each data row. Clearing the settings keeps a
    // stored tick, language or default folder of an earlier test from reaching the next window,
    // and the expected texts below assume the zh_CN start.
    appSettings().clear();
    LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
    started.clear();
}

void TestMainWindow::cleanup()
{
    // Runs after a failed check as well, so a test that stops halfway in another language does not
    // leave it behind.
    LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
}

// Writes small red PNG files and returns their paths in order of creation. The counter is raised
// before use: a first call for 2 gives picture1.png and picture2.png, and a following call for 1
// gives picture3.png.
QStringList TestMainWindow::makeImages(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = files.filePath(QStringLiteral("picture%1.png").arg(++imageCount));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path);
        paths << path;
    }
    return paths;
}

void TestMainWindow::startLayout()
{
    Kalembrite window;
    recordShutdowns(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("Kalembrite"));
    // 1280 x 800, or the screen's free area where that is smaller.
    const QSize fitting = QSize(1280, 800).boundedTo(window.screen()->availableGeometry().size());
    QCOMPARE(window.size(), fitting);
    QCOMPARE(window.minimumSize(), fitting);
    // The order matters beyond this test, because others reach the menus by position: 0 is File, 1
    // Language, 2 Tools and 3 Help.
    QCOMPARE(menuTitles(window),
             (QStringList{QStringLiteral("文件"), QStringLiteral("语言"), QStringLiteral("工具"), QStringLiteral("帮助")}));
    QMenu* fileMenu = window.menuBar()->actions()[0]->menu();
    QStringList fileEntries;
    // Separators have no text of their own, so a dash marks their place and the comparison also
    // fixes where the groups split.
    for (QAction* action : fileMenu->actions())
        fileEntries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(fileEntries, (QStringList{QStringLiteral("添加文件..."), QStringLiteral("添加文件夹..."),
                                       QStringLiteral("-"), QStringLiteral("退出")}));
    QCOMPARE(window.stack()->currentWidget(), window.home());
    QCOMPARE(window.stack()->indexOf(window.page()), 1);
    // The window is not shown in this test, so isVisible would be false for every child. isHidden
    // looks at the widget's own state and can tell a hidden widget from one that merely waits for
    // its window.
    for (QWidget* widget : {static_cast<QWidget*>(window.separator()), static_cast<QWidget*>(window.taskIcon()),
                            static_cast<QWidget*>(window.taskTitle()), static_cast<QWidget*>(window.addFilesTopButton()),
                            static_cast<QWidget*>(window.selectAllTopButton())})
        QVERIFY(widget->isHidden());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("就绪"));
    QVERIFY(!window.shutdownCheckBox()->isChecked());
    QCOMPARE(window.shutdownCheckBox()->text(), QStringLiteral("转换完成后自动关闭系统"));
    QVERIFY(window.zhCnLanguageAction()->isChecked());
    QVERIFY(!window.zhTwLanguageAction()->isChecked());
    QVERIFY(!window.enUsLanguageAction()->isChecked());
    QVERIFY(!appSettings().contains(SettingsKeys::shutdownAfterConvert)); // building the bar writes nothing
}

void TestMainWindow::shutdownOptionIsStored()
{
    {
        // The inner scopes destroy the first window before the second is built. The second can
        // then know about the tick only through the stored setting.
        Kalembrite window;
        recordShutdowns(window);
        window.shutdownCheckBox()->click();
        QCOMPARE(appSettings().value(SettingsKeys::shutdownAfterConvert).toBool(), true);
    }
    {
        Kalembrite window;
        recordShutdowns(window);
        QVERIFY(window.shutdownCheckBox()->isChecked());
        // A second click unticks the box and has to store false, not just leave the earlier true
        // in place.
        window.shutdownCheckBox()->click();
        QCOMPARE(appSettings().value(SettingsKeys::shutdownAfterConvert).toBool(), false);
    }
}

void TestMainWindow::shutdownOnlyAfterBatchThatWasNotStopped_data()
{
    // All four combinations of the tick and the way the batch ended. Just one of them, ticked and
    // not stopped, expects a shutdown.
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("expectShutdown");
    QTest::newRow("ticked, finished") << true << false << true;
    QTest::newRow("ticked, stopped") << true << true << false;
    QTest::newRow("not ticked, finished") << false << false << false;
    QTest::newRow("not ticked, stopped") << false << true << false;
}

void TestMainWindow::shutdownOnlyAfterBatchThatWasNotStopped()
{
    QFETCH(bool, checked);
    QFETCH(bool, stopped);
    QFETCH(bool, expectShutdown);
    Kalembrite window;
    recordShutdowns(window);
    window.shutdownCheckBox()->setChecked(checked);
    // Emitting the page's signal directly plays the end of a batch without running one. Its
    // argument tells whether the user stopped the batch.
    emit window.page()->conversionBatchFinished(stopped);

    QCOMPARE(started.size(), expectShutdown ? 1 : 0);
    if (!expectShutdown) {
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("就绪"));
        return;
    }
    // The expected text is passed through the same shutdownCommand function the window offers, so
    // this comparison covers the message and the choice of command, while the arguments themselves
    // are checked in shutdownCommandOfThisPlatform.
    const QString message = QStringLiteral("Kalembrite 批量转换已完成，系统将在 60 秒后关闭。");
    QCOMPARE(started[0].program, Kalembrite::shutdownCommand(message).program);
    QCOMPARE(started[0].arguments, Kalembrite::shutdownCommand(message).arguments);
    QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("已计划在 60 秒后关闭系统")));
#ifndef Q_OS_WIN
    // The way to cancel is this system's own.
    QCOMPARE(window.statusBar()->currentMessage(),
             QStringLiteral("已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）"));
#endif
}

void TestMainWindow::shutdownThatCannotStartSaysSo()
{
    Kalembrite window;
    recordShutdowns(window);
    // Replaces the recorder set one line earlier. Returning false plays a command that could not
    // be started, and the status bar must then report the failure instead of a planned shutdown.
    window.setProcessStarter([](const QString&, const QStringList&) { return false; });
    window.shutdownCheckBox()->setChecked(true);
    emit window.page()->conversionBatchFinished(false);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("无法启动系统关机，请检查权限"));
}

void TestMainWindow::shutdownCommandOfThisPlatform()
{
    // The text contains a semicolon and spaces on purpose. It must come back as one unchanged list
    // element, not split into words or joined with the options.
    const Kalembrite::Command command = Kalembrite::shutdownCommand(QStringLiteral("bye; rm -rf /"));
    QCOMPARE(command.program, QStringLiteral("shutdown"));
#ifdef Q_OS_WIN
    // Here the delay is given in seconds, in the other branch in minutes; both come to one minute,
    // as the status message promises.
    QCOMPARE(command.arguments, (QStringList{"/s", "/t", "60", "/c", "bye; rm -rf /"}));
#else
    // The message is one argument of its own; no shell ever sees it.
    QCOMPARE(command.arguments, (QStringList{"-h", "+1", "bye; rm -rf /"}));
#endif
}

void TestMainWindow::choosingTaskOpensEmptyConversionPage()
{
    Kalembrite window;
    recordShutdowns(window);
    ConvertPage* page = window.page();
    // A click on a kind button opens the conversion page for that type. It comes before addFiles,
    // because which files the page takes depends on the chosen type.
    kindButton(window, Kalembrite::ImageToImage)->click();
    page->addFiles(makeImages(2));
    QCOMPARE(page->fileTable->rowCount(), 2);

    window.home()->show();
    // Choosing a second task must drop the two images of the first one: the table is empty and
    // hidden, and the drop area is back in its place. The page now holds both the type and the
    // category that the type belongs to.
    kindButton(window, Kalembrite::PdfToExcel)->click();
    QCOMPARE(page->currentCategory, int(Kalembrite::PdfToFile));
    QCOMPARE(page->currentType, int(Kalembrite::PdfToExcel));
    QCOMPARE(page->fileTable->rowCount(), 0);
    QVERIFY(page->fileTable->isHidden());
    QVERIFY(!page->dropArea->isHidden());
    QCOMPARE(window.stack()->currentWidget(), page);
    QVERIFY(!window.taskTitle()->isHidden());
    QVERIFY(!window.addFilesTopButton()->isHidden());
    QVERIFY(!window.clearListTopButton()->isHidden());
    QCOMPARE(window.taskTitle()->text(), QStringLiteral("PDF转 Excel"));
    QVERIFY(!window.taskIcon()->pixmap().isNull());
}

void TestMainWindow::backHomeKeepsRows()
{
    Kalembrite window;
    recordShutdowns(window);
    ConvertPage* page = window.page();
    kindButton(window, Kalembrite::ImageCompress)->click();
    page->addFiles(makeImages(1));
    // Going back changes what the window shows but not the page's list. The title and icon of the
    // task are emptied as well as hidden, while the one row stays.
    page->backButton->click();
    QCOMPARE(window.stack()->currentWidget(), window.home());
    QVERIFY(window.taskTitle()->isHidden());
    QVERIFY(window.addFolderTopButton()->isHidden());
    QVERIFY(window.taskTitle()->text().isEmpty());
    QVERIFY(window.taskIcon()->pixmap().isNull());
    QCOMPARE(page->fileTable->rowCount(), 1);

    // click() works on a hidden button too, so the list can be cleared while the home page is in
    // front.
    window.clearListTopButton()->click();
    QCOMPARE(page->fileTable->rowCount(), 0);
    QVERIFY(!page->dropArea->isHidden());
}

void TestMainWindow::selectAllToggles()
{
    Kalembrite window;
    recordShutdowns(window);
    ConvertPage* page = window.page();
    kindButton(window, Kalembrite::ImageToImage)->click();
    page->addFiles(makeImages(3));
    QPushButton* button = window.selectAllTopButton();
    QCOMPARE(button->text(), QStringLiteral("全选"));
    // New rows arrive ticked while the button still reads as select all. The first click below
    // therefore unticks them and leaves the label as it is; the second ticks them again and
    // changes the label.
    QCOMPARE(checkStates(page->fileTable), QList<Qt::CheckState>(3, Qt::Checked));

    button->click();
    QCOMPARE(checkStates(page->fileTable), QList<Qt::CheckState>(3, Qt::Unchecked));
    QCOMPARE(button->text(), QStringLiteral("全选"));

    button->click();
    QCOMPARE(checkStates(page->fileTable), QList<Qt::CheckState>(3, Qt::Checked));
    QCOMPARE(button->text(), QStringLiteral("取消全选"));
    // A language change says the same in the other language.
    window.enUsLanguageAction()->trigger();
    QCOMPARE(button->text(), QStringLiteral("Deselect all"));
    window.zhCnLanguageAction()->trigger();
    QCOMPARE(button->text(), QStringLiteral("取消全选"));

    // The state carries on over a cleared list and another task.
    window.clearListTopButton()->click();
    // The last click ticked everything, so the next one has to untick, even though the rows it
    // meets are new and belong to another task.
    kindButton(window, Kalembrite::ImageCompress)->click();
    page->addFiles(makeImages(2));
    button->click();
    QCOMPARE(checkStates(page->fileTable), QList<Qt::CheckState>(2, Qt::Unchecked));
    QCOMPARE(button->text(), QStringLiteral("全选"));
    button->click(); // leave the process-wide state where it started
}

void TestMainWindow::menuAddFilesOnHomePageExplains()
{
    Kalembrite window;
    recordShutdowns(window);
    QMenu* fileMenu = window.menuBar()->actions()[0]->menu();
    // Entries 0 and 1 of the File menu are the two add commands. With no task chosen, both must
    // show the same hint and leave the home page in front.
    for (int entry : {0, 1}) {
        QString title;
        QString text;
        // Has to be armed before the trigger, which returns only after the box has been closed.
        closeNextMessageBox(&title, &text);
        fileMenu->actions()[entry]->trigger();
        QCOMPARE(title, QStringLiteral("提示"));
        QCOMPARE(text, QStringLiteral("请先在主界面选择一项转换功能。"));
    }
    QCOMPARE(window.stack()->currentWidget(), window.home());
}

void TestMainWindow::summaryBoxIsWideEnoughForItsTitle_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // The two languages give titles of different length, so the width is tested against a short
    // and a long one.
    QTest::newRow("zh_CN") << "zh_CN" << "转换结果";
    QTest::newRow("en_US") << "en_US" << "Conversion Result";
}

void TestMainWindow::summaryBoxIsWideEnoughForItsTitle()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    // Set before the window is built, so the window starts in this language instead of switching
    // to it.
    LanguageManager::instance().setLanguage(language);
    Kalembrite window;
    recordShutdowns(window);
    window.show();
    kindButton(window, Kalembrite::ImageToImage)->click();
    ConvertPage* page = window.page();
    // Stands in for the converters: it reports success at once and uses none of the arguments it
    // is given. That makes the batch end quickly and the summary box appear.
    page->setJobRunner([](const Varnethert::ConversionJobRequest&, const std::function<void(int)>&,
                          const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
        Varnethert::ConversionJobResult result;
        result.success = true;
        return result;
    });
    page->addFiles(makeImages(1));
    // The real box, measured while it is open.
    QString shownTitle;
    int shownWidth = 0;
    int needed = 0;
    // Returns false while no message box is open, so the timer keeps asking. Width and title are
    // read before accept closes the box.
    const auto measure = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        shownTitle = box->windowTitle();
        shownWidth = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        // The width the title takes in the bold form of the box's font, plus 120 pixels of
        // allowance. A title 150 pixels wide, for example, needs a box of at least 270.
        needed = QFontMetrics(bold).horizontalAdvance(shownTitle) + 120;
        box->accept();
        return true;
    };
    QTimer poll;
    connect(&poll, &QTimer::timeout, &poll, [&] {
        if (measure())
            poll.stop();
    });
    // A repeating timer is used because the box opens at an unknown moment after the job; a single
    // shot could fire too early and leave the box open.
    poll.start(10);
    // Created before the start so that the signal cannot be missed. The wait below runs the event
    // loop, which the poll timer and the box both depend on.
    QSignalSpy finished(page, &ConvertPage::conversionBatchFinished);
    page->onStartConvert();
    QVERIFY(finished.wait(10000));
    // The title stays empty if no box was ever measured, so this comparison also proves that one
    // was shown.
    QCOMPARE(shownTitle, title);
    QVERIFY2(shownWidth >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shownWidth).arg(needed)));
}

void TestMainWindow::aboutBoxNamesWhatOcrNeeds()
{
    Kalembrite window;
    recordShutdowns(window);
    QString title;
    QString text;
    closeNextMessageBox(&title, &text);
    // The first entry of the Help menu. The timer above closes the box it opens, after copying its
    // title and text.
    window.menuBar()->actions()[3]->menu()->actions()[0]->trigger();
    QCOMPARE(title, QStringLiteral("关于 Kalembrite"));
    QCOMPARE(text, QStringLiteral("Kalembrite\n本地格式转换工具。\n\nOCR（可选）：需安装 python3 与 tesseract 及其语言包。\n"
                                  "（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）"));
}

void TestMainWindow::languageSwitchRetranslatesWithoutRebuilding()
{
    Kalembrite window;
    recordShutdowns(window);
    window.show();
    // A QPointer turns null when its object is deleted. Comparing these with the window's pages
    // after the switch shows that the same objects are still in use.
    QPointer<HomePage> home = window.home();
    QPointer<ConvertPage> page = window.page();
    kindButton(window, Kalembrite::PdfToWord)->click();
    window.shutdownCheckBox()->setChecked(true);
    // Any text other than the ready message will do. Without it, the later check for "Ready" could
    // not tell a reset message from one that was merely translated.
    window.statusBar()->showMessage(QStringLiteral("something else"));
    // The menus, unlike the pages, are replaced on a language change. These pointers watch when
    // the old ones are deleted, which must not happen while an action of theirs is still emitting.
    QPointer<QMenu> oldFileMenu = window.menuBar()->actions()[0]->menu();
    QPointer<QMenu> oldLanguageMenu = window.menuBar()->actions()[1]->menu();

    window.enUsLanguageAction()->trigger(); // from inside the menu's own action
    QVERIFY(!oldLanguageMenu.isNull()); // not deleted under its emitting action
    QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("en_US"));
    QCOMPARE(menuTitles(window), (QStringList{"File", "Language", "Tools", "Help"}));
    QVERIFY(window.enUsLanguageAction()->isChecked());
    QVERIFY(!window.zhCnLanguageAction()->isChecked());
    QVERIFY(!window.zhTwLanguageAction()->isChecked());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Ready"));
    QCOMPARE(window.selectAllTopButton()->text(), QStringLiteral("Select all"));
    QCOMPARE(window.addFolderTopButton()->text(), QStringLiteral("Add folder"));
    QCOMPARE(window.shutdownCheckBox()->text(), QStringLiteral("Shut down when conversion finishes"));
    QVERIFY(window.shutdownCheckBox()->isChecked());
    QCOMPARE(kindButton(window, Kalembrite::PdfToWord)->text(), QStringLiteral("PDF to Word"));
    QCOMPARE(window.home()->title()->text(), QStringLiteral("Choose a conversion"));
    // Too long for one line beside the icon: two lines, the whole name as tooltip.
    QCOMPARE(kindButton(window, Kalembrite::VideoCompress)->text(), QStringLiteral("Compress\nvideo"));
    // The label holds a line break to fit the button, so the tooltip carries the name in one
    // piece. After the return to zh_CN the name fits on one line and the tooltip must be empty
    // again.
    QCOMPARE(kindButton(window, Kalembrite::VideoCompress)->toolTip(), QStringLiteral("Compress video"));
    QVERIFY(window.taskTitle()->text() != QStringLiteral("PDF转Word"));
    // Same pages, same window: nothing was rebuilt but the menus.
    QCOMPARE(window.home(), home.data());
    QCOMPARE(window.page(), page.data());
    QCOMPARE(window.stack()->currentWidget(), page.data());
    // The old menus go only once control is back in the event loop.
    QTRY_VERIFY(oldFileMenu.isNull() && oldLanguageMenu.isNull());

    window.zhTwLanguageAction()->trigger();
    QVERIFY(window.zhTwLanguageAction()->isChecked());
    QVERIFY(!window.enUsLanguageAction()->isChecked());
    QCOMPARE(menuTitles(window).first(), QStringLiteral("檔案"));

    window.zhCnLanguageAction()->trigger();
    QVERIFY(window.zhCnLanguageAction()->isChecked());
    QCOMPARE(menuTitles(window).first(), QStringLiteral("文件"));
    QCOMPARE(kindButton(window, Kalembrite::PdfToWord)->text(), QStringLiteral("PDF转Word"));
    QCOMPARE(kindButton(window, Kalembrite::VideoCompress)->text(), QStringLiteral("视频压缩"));
    QCOMPARE(kindButton(window, Kalembrite::VideoCompress)->toolTip(), QString());
    QCOMPARE(window.taskTitle()->text(), QStringLiteral("PDF转Word"));
    // A language picked from the menu is stored, not just applied; the last choice wins.
    QCOMPARE(appSettings().value(SettingsKeys::language).toString(), QStringLiteral("zh_CN"));
}

void TestMainWindow::languageChosenInSettingsDialogRetranslatesWindow()
{
    Kalembrite window;
    recordShutdowns(window);
    window.show();
    QMenu* toolsMenu = window.menuBar()->actions()[2]->menu();
    QPointer<QMenu> oldTools = toolsMenu;
    // Shows that the timer really found the dialog. Without it, a failure further down would not
    // tell whether the dialog was missing or the language change did not work.
    bool dialogSeen = false;
    // The dialog runs its own event loop inside the menu command.
    QTimer::singleShot(0, [&dialogSeen] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        // The entry is found by its language code, so the test does not depend on the order or the
        // shown names of the languages.
        dialog->languageCombo()->setCurrentIndex(dialog->languageCombo()->findData(QStringLiteral("en_US")));
        dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    // Returns only after the dialog has closed. The old Tools menu must still exist at that point,
    // because its own action is the one being triggered; it goes later, when events are processed
    // again.
    toolsMenu->actions().first()->trigger();
    QVERIFY(dialogSeen);
    QVERIFY(!oldTools.isNull());
    QCOMPARE(menuTitles(window), (QStringList{"File", "Language", "Tools", "Help"}));
    QVERIFY(window.enUsLanguageAction()->isChecked());
    QCOMPARE(window.addFilesTopButton()->text(), QStringLiteral("Add files"));
    QTRY_VERIFY(oldTools.isNull());
}

namespace {

// Every option the page has, as the user left it.
struct PageChoices {
    QString format;
    // The quality level is kept as an index because its label may be translated. Most of the other
    // drop-down choices are kept by the data behind the entry, which does not depend on the
    // language either.
    int qualityLevel, dpi, gifWidth, gifFps, audioBitrate, pdfMode, pageFrom, pageTo, quality, scale;
    QString ocrLanguage, password, outputDir;
    bool merge, ocr;

    static PageChoices of(const ConvertPage& page)
    {
        // The values are assigned by position, so their order must follow the order in which the
        // fields are declared. Swapping two of the same type would compile without a word.
        return {page.formatCombo->currentText(),       page.qualityLevelCombo->currentIndex(),
                page.dpiCombo->currentData().toInt(),  page.gifWidthCombo->currentData().toInt(),
                page.gifFpsCombo->currentData().toInt(), page.audioBitrateCombo->currentData().toInt(),
                page.pdfModeCombo->currentData().toInt(), page.pageFromSpin->value(),
                page.pageToSpin->value(),              page.qualitySpin->value(),
                page.scaleSpin->value(),               page.ocrLanguageCombo->currentData().toString(),
                page.pdfPasswordEdit->text(),          page.outputDirEdit->text(),
                page.mergeCheck->isChecked(),          page.ocrCheck->isChecked()};
    }
    QString describe() const
    {
        // Joins all options into one string, so a failed comparison prints both states and shows
        // which option moved. Each arg call fills the lowest marker still open, so the values must
        // follow the numbering. The two flags are written as numbers: a ticked merge box gives
        // merge1, an unticked one merge0.
        return QStringLiteral("%1 level%2 dpi%3 gif%4@%5 audio%6 mode%7 pages%8-%9 q%10 s%11 %12 %13 %14 merge%15 ocr%16")
            .arg(format).arg(qualityLevel).arg(dpi).arg(gifWidth).arg(gifFps).arg(audioBitrate).arg(pdfMode)
            .arg(pageFrom).arg(pageTo).arg(quality).arg(scale).arg(ocrLanguage, password, outputDir)
            .arg(merge).arg(ocr);
    }
};

// Moves every option away from its default.
void changeEveryChoice(ConvertPage& page, const QString& outputDir)
{
    // Takes the last entry by count, so no format name is assumed. The list must be filled, which
    // is why the kind is chosen before this runs.
    page.formatCombo->setCurrentIndex(page.formatCombo->count() - 1);
    page.qualityLevelCombo->setCurrentIndex(2);
    page.dpiCombo->setCurrentIndex(4);
    page.gifWidthCombo->setCurrentIndex(4);
    page.gifFpsCombo->setCurrentIndex(5);
    page.audioBitrateCombo->setCurrentIndex(4);
    page.pdfModeCombo->setCurrentIndex(0);
    page.pageFromSpin->setValue(2);
    page.pageToSpin->setValue(5);
    page.qualitySpin->setValue(37);
    page.scaleSpin->setValue(144);
    page.ocrLanguageCombo->setCurrentIndex(3);
    page.pdfPasswordEdit->setText(QStringLiteral("secret"));
    page.outputDirEdit->setText(outputDir);
    page.mergeCheck->setChecked(true);
    page.ocrCheck->setChecked(true);
}

} // namespace

void TestMainWindow::languageChangeDuringBatchKeepsEveryChoice_data()
{
    // Each row needs an extension its kind accepts, because the test expects both of its files to
    // be listed.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extension");
    QTest::newRow("video") << int(Kalembrite::VideoToVideo) << QStringLiteral("mp4");
    QTest::newRow("gif") << int(Kalembrite::VideoToGif) << QStringLiteral("mp4");
    QTest::newRow("audio") << int(Kalembrite::AudioToAudio) << QStringLiteral("mp3");
    QTest::newRow("image compression") << int(Kalembrite::ImageCompress) << QStringLiteral("png");
    QTest::newRow("pdf to images") << int(Kalembrite::PdfToImage) << QStringLiteral("pdf");
    QTest::newRow("pdf to word") << int(Kalembrite::PdfToWord) << QStringLiteral("pdf");
}

// A language change during a batch says everything in the new language and
// changes none of the user's choices, neither for the running batch nor for
// the next one.
void TestMainWindow::languageChangeDuringBatchKeepsEveryChoice()
{
    QFETCH(int, type);
    QFETCH(QString, extension);
    // Atomic because the test's thread sets it while the thread of the held job keeps reading it.
    // It is declared first and so is destroyed last, after the window.
    std::atomic<bool> letGo{false};
    Kalembrite window;
    // However the test ends, the held job ends before the window goes.
    const auto release = qScopeGuard([&letGo] { letGo = true; });
    recordShutdowns(window);
    window.show();
    ConvertPage* page = window.page();
    QStringList summaries;
    // Takes the place of the message boxes, so no box blocks the test, and keeps each text so that
    // the summaries can be counted.
    page->setMessageSink([&summaries](QMessageBox::Icon, const QString&, const QString& text) { summaries << text; });
    // Reports OCR as present, so the result does not depend on what is installed on the machine.
    page->setOcrAvailability([](QString*) { return true; });
    // The first file converts at once, the second runs until it is let go.
    std::atomic<int> jobs{0};
    QList<Varnethert::ConversionJobRequest> requests;
    QMutex requestsMutex;
    page->setJobRunner([&](const Varnethert::ConversionJobRequest& request, const std::function<void(int)>& progress,
                           const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
        {
            // Guards the list because the runner is called away from the test's thread.
            QMutexLocker lock(&requestsMutex);
            requests << request;
        }
        // The atomic increment gives each call its own number. Call 1 falls through and succeeds
        // at once; call 2 reports 45 percent and then waits, which holds the batch in the middle
        // with one row done and one running.
        if (++jobs == 2) {
            progress(45);
            while (!letGo)
                QThread::msleep(2);
        }
        Varnethert::ConversionJobResult result;
        result.success = true;
        return result;
    });
    kindButton(window, type)->click();
    QStringList inputs;
    for (const char* name : {"first.", "second."}) {
        inputs << files.filePath(QString::fromLatin1(name) + extension);
        // The content does not matter, as no converter reads it; the file just has to exist under
        // the right extension.
        QFile file(inputs.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    page->addFiles(inputs);
    QCOMPARE(page->fileTable->rowCount(), 2);
    changeEveryChoice(*page, files.path());
    // Taken after the changes and before the start. All later comparisons use this one snapshot,
    // so a drift in any of the language changes shows up.
    const PageChoices before = PageChoices::of(*page);
    const QString title = window.taskTitle()->text();

    page->onStartConvert();
    // The waiting macros process events between tries, which lets the job's progress reach the
    // table rows. A plain check could run before that.
    QTRY_VERIFY(jobs == 2);
    QTRY_COMPARE(page->rowProgressBar(0)->text(), QStringLiteral("✓ 完成"));
    QTRY_COMPARE(page->rowProgressBar(1)->value(), 45);
    QCOMPARE(page->startButton->text(), QStringLiteral("停止转换"));

    window.enUsLanguageAction()->trigger();
    // The switch happens while the second job is still held, so texts must change under a running
    // batch without the option lists falling back to their defaults.
    QCOMPARE(PageChoices::of(*page).describe(), before.describe());
    QCOMPARE(page->startButton->text(), QStringLiteral("Stop"));
    QVERIFY(page->startButton->isEnabled());
    QVERIFY(!page->formatCombo->isEnabled()); // still running
    QCOMPARE(page->rowProgressBar(0)->text(), QStringLiteral("✓ Done"));
    QCOMPARE(page->rowProgressBar(1)->text(), QStringLiteral("45%"));
    QStringList rowTips;
    // Column 5 of a row holds its action buttons. The comparison below fixes their number and
    // order as well as their translated tooltips.
    for (QPushButton* button : page->fileTable->cellWidget(0, 5)->findChildren<QPushButton*>())
        rowTips << button->toolTip();
    QCOMPARE(rowTips, (QStringList{"Open source file", "Open output folder", "Remove"}));
    QVERIFY(window.taskTitle()->text() != title);

    // Stopping, then another change: the button says so in that language.
    page->onStopConvert();
    // The held job does not look at the stop request, so the page stays in its stopping state
    // until letGo is set. That leaves time to switch the language in this state too.
    QCOMPARE(page->startButton->text(), QStringLiteral("Stopping..."));
    window.zhCnLanguageAction()->trigger();
    QCOMPARE(page->startButton->text(), QStringLiteral("正在停止..."));
    QVERIFY(!page->startButton->isEnabled());
    QCOMPARE(PageChoices::of(*page).describe(), before.describe());
    QCOMPARE(window.taskTitle()->text(), title);

    letGo = true;
    // Waits for both the end of the batch and its one summary, since the second may not be there
    // yet when the first is true.
    QTRY_VERIFY(!page->isBatchRunning() && summaries.size() == 1);
    QCOMPARE(page->startButton->text(), QStringLiteral("开始转换"));
    QCOMPARE(PageChoices::of(*page).describe(), before.describe());
    // Both requests are present despite the stop, because the second job had already begun when it
    // came. Each must carry the format and folder chosen before the start, with the format name in
    // lower case.
    QCOMPARE(requests.size(), 2);
    for (const Varnethert::ConversionJobRequest& request : std::as_const(requests)) {
        QCOMPARE(request.outputFormat, before.format.toLower());
        QCOMPARE(request.outputDir, files.path());
    }
}

void TestMainWindow::droppedFileOfAnotherTypeIsReported_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reported");
    // The names are expected in the order they were dropped, with the accepted picture left out of
    // the count: three files dropped, two skipped.
    QTest::newRow("zh_CN") << "zh_CN" << "已跳过 2 个文件（notes.txt, clip.mp4）：“图片格式转换”不支持此类文件";
    QTest::newRow("en_US") << "en_US" << "Skipped 2 files (notes.txt, clip.mp4): \"Image Format Conversion\" does not take files of this type";
}

void TestMainWindow::droppedFileOfAnotherTypeIsReported()
{
    QFETCH(QString, language);
    QFETCH(QString, reported);
    LanguageManager::instance().setLanguage(language);
    Kalembrite window;
    recordShutdowns(window);
    window.show();
    kindButton(window, Kalembrite::ImageToImage)->click();
    ConvertPage* page = window.page();
    const QString picture = makeImages(1).first();
    QStringList others;
    for (const char* name : {"notes.txt", "clip.mp4"}) {
        others << files.filePath(QString::fromLatin1(name));
        QFile file(others.last());
        // Opening for writing is enough to create an empty file; the name alone decides here, and
        // the file object closes it at the end of the loop body.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QMimeData mime;
    // The picture sits between the two unsuitable files. Code that gave up at the first file, or
    // looked only at the first or last, would not end with one row.
    mime.setUrls({QUrl::fromLocalFile(others[0]), QUrl::fromLocalFile(picture), QUrl::fromLocalFile(others[1])});
    const QPoint where = page->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Sent directly to the page, as the window system would do before a drop. The drag must be
    // accepted although its first file is of the wrong type. sendEvent returns after the event has
    // been handled, so the local mime data lives long enough.
    QCoreApplication::sendEvent(page, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(where, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &drop);
    QCOMPARE(page->fileTable->rowCount(), 1);
    QCOMPARE(window.statusBar()->currentMessage(), reported);
}

// The empty folder field says where files go: the settings' default folder
// once one is set there, else each source's own folder; a chosen folder can
// be cleared back to that.
void TestMainWindow::pageShowsWhereFilesGo()
{
    // Two different folders, so the path in a text or a request shows whether it came from the
    // settings or from the user's choice on the page.
    QTemporaryDir defaultFolder;
    QTemporaryDir chosenFolder;
    Kalembrite window;
    recordShutdowns(window);
    window.show();
    kindButton(window, Kalembrite::ImageToImage)->click();
    ConvertPage* page = window.page();
    QCOMPARE(page->outputDirEdit->placeholderText(), QStringLiteral("默认与源文件相同目录"));

    // The default folder entered in the settings dialog, opened from the Tools menu.
    QTimer::singleShot(0, [&defaultFolder] {
        // Runs inside the dialog's own event loop, which starts with the menu trigger below. It
        // enters the folder in the first line edit found in the dialog and confirms with OK, which
        // lets the trigger return.
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>()->setText(defaultFolder.path());
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    window.menuBar()->actions()[2]->menu()->actions()[0]->trigger();
    // The page must show the new default at once, without choosing the task again, and keep the
    // path when the language changes around it.
    QCOMPARE(defaultOutputDir(), defaultFolder.path());
    QCOMPARE(page->outputDirEdit->placeholderText(), QStringLiteral("默认输出到：") + defaultFolder.path());
    window.enUsLanguageAction()->trigger();
    QCOMPARE(page->outputDirEdit->placeholderText(), QStringLiteral("Default: ") + defaultFolder.path());
    window.zhCnLanguageAction()->trigger();
    // Merged images go beside the first picture.
    kindButton(window, Kalembrite::ImageToPdf)->click();
    page->mergeCheck->setChecked(true);
    // With merging on, the hint names the source folder even though a default folder is set;
    // unticking the box brings the default folder's path back.
    QCOMPARE(page->outputDirEdit->placeholderText(), QStringLiteral("默认与源文件相同目录"));
    page->mergeCheck->setChecked(false);
    QCOMPARE(page->outputDirEdit->placeholderText(), QStringLiteral("默认输出到：") + defaultFolder.path());

    // A chosen folder, then cleared: the next batch writes to the default folder.
    page->setFileDialogs({}, [&chosenFolder](const QString&) { return chosenFolder.path(); });
    // The click calls the folder function set just above instead of opening a dialog, and the path
    // it returns lands in the field.
    page->findChild<QPushButton*>(QStringLiteral("browseBtn"))->click();
    QCOMPARE(page->outputDirEdit->text(), chosenFolder.path());
    QVERIFY(page->clearOutputDirAction->isVisible());
    // The button the action shows inside the read-only field.
    QToolButton* clear = nullptr;
    // The line edit creates this tool button itself, so it is found through the action it belongs
    // to. It stays null if there is none, and the next check tests that before anything else.
    for (QToolButton* button : page->outputDirEdit->findChildren<QToolButton*>()) {
        if (button->defaultAction() == page->clearOutputDirAction)
            clear = button;
    }
    QVERIFY(clear && clear->isVisible() && clear->isEnabled());
    // A real mouse click on the button, not a trigger of the action, shows that clearing works
    // although the field takes no typing. The action then hides, as there is nothing left to
    // clear.
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(page->outputDirEdit->text(), QString());
    QVERIFY(!page->clearOutputDirAction->isVisible());

    QStringList outputDirs;
    page->setMessageSink([](QMessageBox::Icon, const QString&, const QString&) {});
    // Records the folder each job is told to write to and then reports success. The list is read
    // only after the batch has signalled its end.
    page->setJobRunner([&outputDirs](const Varnethert::ConversionJobRequest& request, const std::function<void(int)>&,
                                     const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
        outputDirs << request.outputDir;
        Varnethert::ConversionJobResult result;
        result.success = true;
        return result;
    });
    QSignalSpy finished(page, &ConvertPage::conversionBatchFinished);
    page->addFiles(makeImages(1));
    page->onStartConvert();
    QVERIFY(finished.wait(10000));
    // One file gives one request. It must carry the default folder's full path although the field
    // on the page is empty, so the hint shown there and the real target agree.
    QCOMPARE(outputDirs, QStringList{defaultFolder.path()});
}

void TestMainWindow::languageOutsideMenuChecksNothing()
{
    Kalembrite window;
    recordShutdowns(window);
    // ja_JP can be set through the language manager but has no action among the three checked
    // here. The window still follows it, as its first menu title shows, and no tick may be left on
    // the former language.
    LanguageManager::instance().setLanguage(QStringLiteral("ja_JP"));
    QCOMPARE(LanguageManager::instance().currentLanguage(), QStringLiteral("ja_JP"));
    QVERIFY(!window.zhCnLanguageAction()->isChecked());
    QVERIFY(!window.zhTwLanguageAction()->isChecked());
    QVERIFY(!window.enUsLanguageAction()->isChecked());
    QCOMPARE(menuTitles(window).first(), QStringLiteral("ファイル"));
}

void TestMainWindow::closingWithoutBatchClosesAtOnce()
{
    Kalembrite window;
    recordShutdowns(window);
    window.show();
    QVERIFY(!window.page()->isBatchRunning());
    // close returns true when the window accepted the request, so no question or wait held it
    // back.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TestMainWindow::closingDuringBatchWaitsForItsEnd()
{
    Kalembrite window;
    recordShutdowns(window);
    // Ticked so that the empty list of started commands at the end means something: closing during
    // a batch must not shut the system down even when the option is on.
    window.shutdownCheckBox()->setChecked(true);
    ConvertPage* page = window.page();
    QStringList messages;
    page->setMessageSink([&messages](QMessageBox::Icon, const QString&, const QString& text) { messages << text; });
    std::atomic<bool> jobStarted{false};
    std::atomic<bool> jobEnded{false};
    page->setJobRunner([&](const Varnethert::ConversionJobRequest&, const std::function<void(int)>&,
                           const std::function<bool()>& keepGoing, Varnethert::IConverter**, QMutex*) {
        jobStarted = true;
        // keepGoing is the page's way to stop a job; this loop ends only when it returns false. If
        // closing did not ask for the stop, the job would run on and the close could not return.
        while (keepGoing())
            QThread::msleep(5);
        QThread::msleep(100); // an engine that takes a moment to notice
        jobEnded = true;
        Varnethert::ConversionJobResult result;
        result.success = false;
        result.message = QStringLiteral("stopped");
        return result;
    });
    // Watches from before the start, so the count of 0 at the end covers the whole batch.
    QSignalSpy finished(page, &ConvertPage::conversionBatchFinished);
    kindButton(window, Kalembrite::ImageToImage)->click();
    page->addFiles(makeImages(1));
    window.show();
    page->onStartConvert();
    QTRY_VERIFY(jobStarted);
    // Confirms that the close below really meets a running batch; the wait above makes sure that
    // the job itself has begun.
    QVERIFY(page->isBatchRunning());

    QVERIFY(window.close());
    QVERIFY(jobEnded); // close returned only after the batch task had ended
    QVERIFY(!page->isBatchRunning());
    // Runs the event loop for 50 ms so that anything still queued by the ended job gets its chance
    // to arrive. Checked directly after the close, the three lists could be empty just because
    // nothing had been delivered yet.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 0);
    QVERIFY(started.isEmpty());
    QVERIFY(messages.isEmpty()); // no summary box
}

// Moving over menu entries, which carry no status tip, leaves the message;
// a real status tip still shows.
void TestMainWindow::hoveringMenusKeepsTheStatusMessage()
{
    Kalembrite window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QAction* menu : window.menuBar()->actions()) {
        // What the menu bar and its menus do for the entry under the mouse.
        menu->showStatusText(window.menuBar());
        // Expects each entry of the menu bar to have a menu. Each call sends a status tip event
        // for the action, with empty text where the action has no tip.
        for (QAction* action : menu->menu()->actions())
            action->showStatusText(window.menuBar());
    }
    // A plain QMainWindow shows the empty text of such an event and so wipes the message. The
    // ready text must survive all of them, while the tip with text sent below must replace it.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("就绪"));
    QStatusTipEvent tip(QStringLiteral("提示文字"));
    QCoreApplication::sendEvent(&window, &tip);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("提示文字"));
}

void TestMainWindow::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel"); // Qt's own button text
    // The expected words are those of Qt's own catalogues. English needs none, because the source
    // text is already "Cancel".
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("取消");
    QTest::newRow("ja_JP") << "ja_JP" << QStringLiteral("キャンセル");
    QTest::newRow("en_US") << "en_US" << QStringLiteral("Cancel");
}

// File dialogs and message-box buttons come from Qt; they speak the interface
// language too, from the start and after a switch.
void TestMainWindow::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    // One catalogue is taken as the sign that the set is installed. Without it Qt's texts would
    // stay English and the rows could not pass, so they are skipped instead of failing.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
        QSKIP("Qt's catalogues are not installed");
    // Looks the text up in the context Qt uses for its standard buttons, so no dialog has to be
    // opened to read it.
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        Kalembrite window;
        // init had set zh_CN before this window was built, so this covers the start; the lines
        // after it cover the switch.
        QCOMPARE(qtCancel(), QStringLiteral("取消"));
        LanguageManager::instance().setLanguage(language);
        QCOMPARE(LanguageManager::instance().currentLanguage(), language);
        QCOMPARE(qtCancel(), cancel);
    }
    // The inner scope has destroyed the window, and with it gone the lookup must give the source
    // text again.
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

// Creates a full QApplication, which the widgets in these tests need, and runs the test slots in
// the order they are declared.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
