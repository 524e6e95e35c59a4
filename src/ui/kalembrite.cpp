/*
 * Builds the main window: menus, a top bar with task buttons, a stack holding the home page and
 * the conversion page, and a status bar with the shutdown option. A kind chosen on the home page
 * is handed to the conversion page, which is then brought to the front, while signals from that
 * page lead back home, update the task title or start the shutdown after a batch. Language changes
 * arrive from LanguageManager and rebuild the menus, while the other widgets only get new texts.
 * Because that can happen inside a menu's own action, menu commands run through runMenuCommand,
 * which delays deleting the old menus.
 */
#include "ui/kalembrite.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "app/app_settings.h"
#include "app/language_manager.h"
#include "ui/convert/convert_page.h"
#include "ui/home_page.h"
#include "ui/qt_standard_texts.h"
#include "ui/settings_dialog.h"
#include "ui/title_fitting_message_box.h"

namespace {

// Whether the select-all button's last action selected every row. It belongs
// to the process, not to a window or a task: clearing the list, choosing
// another task or switching the language leaves it as it is.
bool allRowsSelected = true;

const QString topBarButtonStyle = QStringLiteral(
    "QPushButton {  background: transparent;  border: 1px solid transparent;  border-radius: 6px;  "
    "padding: 6px 12px;  font-size: 13px;  color: #475569;}"
    "QPushButton:hover {  background: #f1f5f9;  border-color: #e2e8f0;  color: #1e293b;}"
    "QPushButton:pressed {  background: #e2e8f0;}");

// Gives QProcess::startDetached, which has overloads and default arguments, the plain two-argument
// shape that processStarter is called with.
bool startDetachedProcess(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace

// Qt's standard texts are set for the current language before any widget is built. The language
// signal is connected only after all parts exist, and with this window as context the connection
// ends when the window does.
Kalembrite::Kalembrite() : QMainWindow(nullptr), processStarter(startDetachedProcess)
{
    qtStandardTexts = new QtStandardTexts(this);
    qtStandardTexts->apply(LanguageManager::instance().currentLanguage());
    setWindowTitle(tr("Kalembrite"));
    buildMenus();
    buildCentralUi();
    buildStatusBar();
    connect(&LanguageManager::instance(), &LanguageManager::languageChanged, this,
            [this](const QString& lang) { onLanguageChanged(lang); });
    fitToAvailableArea(availableClientArea());
}

Kalembrite::~Kalembrite() = default;

// Takes the smaller value of each dimension separately: a free area of 1358x692 gives 1280x692.
QSize Kalembrite::fittingSize(const QSize& available)
{
    return QSize(1280, 800).boundedTo(available);
}

// The room a window of this screen's free area has inside its frame. The
// frame is known only once the window manager has framed the window, so
// before that a usual title bar and border are assumed, except on platforms
// that draw no frame at all.
QSize Kalembrite::availableClientArea() const
{
    // Without a screen, the preferred size is reported as the room, so fittingSize leaves it
    // uncut.
    const QScreen* where = screen();
    if (!where)
        return QSize(1280, 800);
    QMargins frame(4, 32, 4, 4);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        frame = QMargins();
    else if (windowHandle() && !windowHandle()->frameMargins().isNull())
        frame = windowHandle()->frameMargins();
    // The available geometry already leaves out task bars and docks. With the assumed frame,
    // 1366x728 of free space leaves 1358x692 for the content.
    const QSize free = where->availableGeometry().size();
    return QSize(free.width() - frame.left() - frame.right(), free.height() - frame.top() - frame.bottom());
}

void Kalembrite::fitToAvailableArea(const QSize& available)
{
    const QSize size = fittingSize(available);
    // The fitted size is also the minimum, so the user can enlarge the window but not shrink it
    // below this. keepMinimumWithinScreen may lower the minimum later.
    setMinimumSize(size);
    resize(size);
}

// Builds the command without running it; the message is passed as a single argument, so its spaces
// need no quoting. The delay must stay at 60 seconds on both platforms, since the message and the
// status bar texts name that time.
Kalembrite::Command Kalembrite::shutdownCommand(const QString& message)
{
#ifdef Q_OS_WIN
    return {QStringLiteral("shutdown"),
            {QStringLiteral("/s"), QStringLiteral("/t"), QStringLiteral("60"), QStringLiteral("/c"), message}};
#else
    // The Linux shutdown counts in whole minutes: "+1" is the same 60 seconds.
    return {QStringLiteral("shutdown"), {QStringLiteral("-h"), QStringLiteral("+1"), message}};
#endif
}

// An empty starter restores the real one, so onConversionBatchFinished can call processStarter
// without checking it.
void Kalembrite::setProcessStarter(ProcessStarter starter)
{
    processStarter = starter ? std::move(starter) : ProcessStarter(startDetachedProcess);
}

// Counts depth rather than setting a flag, because a command may open a modal dialog whose event
// loop lets another command run inside the first. Only when the outermost one returns does the
// count reach 0 and the release below take effect.
void Kalembrite::runMenuCommand(const std::function<void()>& command)
{
    ++menuCommandDepth;
    command();
    --menuCommandDepth;
    releaseRetiredMenus();
}

void Kalembrite::releaseRetiredMenus()
{
    // A language change rebuilds the menus, possibly from inside one of their
    // own actions (the language entries, the settings dialog). The old menus
    // are parked until no menu command is on the stack, and even then only
    // deleted once control is back in the event loop.
    if (menuCommandDepth > 0)
        return;
    // deleteLater rather than delete: the QAction whose triggered signal led here belongs to one
    // of these menus and is still emitting.
    for (QMenu* menu : std::as_const(retiredMenus))
        menu->deleteLater();
    retiredMenus.clear();
}

// Runs at construction and again on each language change, always adding to an empty menu bar. It
// replaces the language action pointers, aboutAction and the menus list, so the caller must have
// saved the old list first.
void Kalembrite::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Each handler runs inside runMenuCommand, so the menu it was chosen from outlives the call
    // even if the handler changes the language. An entry connected without it could have its menu
    // released while its action is still running.
    auto addCommand = [this](QMenu* menu, const QString& text, void (Kalembrite::*handler)()) {
        QAction* action = menu->addAction(text);
        connect(action, &QAction::triggered, this,
                [this, handler] { runMenuCommand([this, handler] { (this->*handler)(); }); });
        return action;
    };

    QMenu* fileMenu = bar->addMenu(tr("文件"));
    addCommand(fileMenu, tr("添加文件..."), &Kalembrite::onMenuAddFiles);
    addCommand(fileMenu, tr("添加文件夹..."), &Kalembrite::onMenuAddFolder);
    fileMenu->addSeparator();
    QAction* quitAction = fileMenu->addAction(tr("退出"));
    // close() goes through closeEvent, so leaving by the menu also stops a running batch.
    connect(quitAction, &QAction::triggered, this, [this] { runMenuCommand([this] { close(); }); });

    QMenu* languageMenu = bar->addMenu(tr("语言"));
    auto addLanguage = [this, languageMenu](const QString& name, const QString& code) {
        QAction* action = languageMenu->addAction(name);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, code] {
            runMenuCommand([code] { LanguageManager::instance().setLanguage(code); });
        });
        return action;
    };
    // Each language is named in its own script and not passed through tr(), so users can find
    // theirs whatever language is shown. The codes must match the ones compared in
    // updateLanguageChecks.
    zhCnAction = addLanguage(QStringLiteral("简体中文"), QStringLiteral("zh_CN"));
    zhTwAction = addLanguage(QStringLiteral("繁體中文"), QStringLiteral("zh_TW"));
    enUsAction = addLanguage(QStringLiteral("English"), QStringLiteral("en_US"));
    updateLanguageChecks();

    QMenu* toolsMenu = bar->addMenu(tr("工具"));
    addCommand(toolsMenu, tr("设置..."), &Kalembrite::openSettings);

    QMenu* helpMenu = bar->addMenu(tr("帮助"));
    aboutAction = addCommand(helpMenu, tr("关于"), &Kalembrite::showAbout);

    // Remembered so that retranslateUi can retire exactly these menus. QMenuBar::clear only takes
    // their actions off the bar and doesn't delete the menus.
    menus = {fileMenu, languageMenu, toolsMenu, helpMenu};
}

void Kalembrite::buildCentralUi()
{
    auto* central = new QWidget(this);
    central->setStyleSheet(QStringLiteral("background: #eef1f6;"));
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    setCentralWidget(central);

    auto* topBar = new QWidget(central);
    topBar->setFixedHeight(48);
    topBar->setStyleSheet(QStringLiteral("background: #ffffff; border-bottom: 1px solid #e3e8ef;"));
    auto* topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(12, 0, 12, 0);
    topLayout->setSpacing(8);

    auto* appIconLabel = new QLabel(topBar);
    appIconLabel->setFixedSize(24, 24);
    appIconLabel->setPixmap(QIcon(QStringLiteral(":/resources/icons/app.png")).pixmap(24, 24));
    topLayout->addWidget(appIconLabel);

    appTitleLabel = new QLabel(QStringLiteral("Kalembrite"), topBar);
    appTitleLabel->setStyleSheet(
        QStringLiteral("font-size: 16px; font-weight: 700; color: #0f172a; letter-spacing: 0.3px;"));
    topLayout->addWidget(appTitleLabel);

    taskSeparator = new QFrame(topBar);
    taskSeparator->setFrameShape(QFrame::VLine);
    taskSeparator->setFrameShadow(QFrame::Plain);
    taskSeparator->setStyleSheet(QStringLiteral("color: #e3e8ef; max-width: 1px;"));
    taskSeparator->setFixedHeight(22);
    topLayout->addWidget(taskSeparator);

    taskIconLabel = new QLabel(topBar);
    taskIconLabel->setFixedSize(20, 20);
    taskIconLabel->setScaledContents(true);
    taskIconLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    topLayout->addWidget(taskIconLabel);

    taskTitleLabel = new QLabel(topBar);
    taskTitleLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #64748b; padding-left: 2px;"));
    topLayout->addWidget(taskTitleLabel);
    topLayout->addSpacing(8);

    // Adds each button to the layout as it is made, so the call order below is the order on
    // screen. The stretch added after the last call keeps them all to the left.
    auto makeButton = [topBar, topLayout](const QString& text, const char* icon) {
        auto* button = new QPushButton(text, topBar);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(16, 16));
        button->setStyleSheet(topBarButtonStyle);
        topLayout->addWidget(button);
        return button;
    };
    addFilesButton = makeButton(tr("添加文件"), ":/resources/icons/files.png");
    addFolderButton = makeButton(tr("添加文件夹"), ":/resources/icons/folder.png");
    selectAllButton = makeButton(tr("全选"), ":/resources/icons/select.png");
    clearListButton = makeButton(tr("清空列表"), ":/resources/icons/clear.png");
    topLayout->addStretch();

    centralLayout->addWidget(topBar);
    pageStack = new QStackedWidget(central);
    centralLayout->addWidget(pageStack, 1);

    // Both pages are created once and stay in the stack; switching tasks reconfigures the one
    // conversion page instead of making a new one.
    homePage = new HomePage(pageStack);
    convertPage = new ConvertPage(pageStack);
    pageStack->addWidget(homePage);
    pageStack->addWidget(convertPage);

    connect(homePage, &HomePage::typeSelected, this,
            [this](ConvertCategory category, ConvertType type) { onTypeSelected(category, type); });
    connect(convertPage, &ConvertPage::backToHome, this, [this] { onBackToHome(); });
    connect(convertPage, &ConvertPage::currentTaskChanged, this,
            [this](const QString& title, const QString& iconPath) { onCurrentTaskChanged(title, iconPath); });
    connect(convertPage, &ConvertPage::conversionBatchFinished, this,
            [this](bool stopped) { onConversionBatchFinished(stopped); });
    connect(convertPage, &ConvertPage::droppedFilesSkipped, this,
            [this](const QString& reason) { statusBar()->showMessage(reason, 6000); });
    connect(addFilesButton, &QPushButton::clicked, this, [this] {
        if (convertPage)
            convertPage->onAddFiles();
    });
    connect(addFolderButton, &QPushButton::clicked, this, [this] {
        if (convertPage)
            convertPage->onAddFolder();
    });
    connect(selectAllButton, &QPushButton::clicked, this, [this] { toggleSelectAll(); });
    connect(clearListButton, &QPushButton::clicked, this, [this] { clearFileList(); });

    // Puts the window in its starting state: home page in front, task part of the top bar hidden.
    onBackToHome();
}

void Kalembrite::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setStyleSheet(QStringLiteral(
        "QStatusBar { background: #ffffff; border-top: 1px solid #e3e8ef; color: #64748b; }"
        "QStatusBar::item { border: none; }"));
    bar->showMessage(tr("就绪"));

    shutdownCheck = new QCheckBox(tr("转换完成后自动关闭系统"), bar);
    // Off unless a stored setting says otherwise, so a first start never shuts the system down
    // after a batch.
    shutdownCheck->setChecked(appSettings().value(SettingsKeys::shutdownAfterConvert, false).toBool());
    shutdownCheck->setCursor(Qt::PointingHandCursor);
    // Connected after the stored state is shown, so building the bar writes nothing.
    connect(shutdownCheck, &QCheckBox::toggled, this, [this](bool checked) { onShutdownOptionToggled(checked); });
    bar->addPermanentWidget(shutdownCheck, 0);
}

// The three entries are checkable but not in an action group, so nothing unchecks the others by
// itself; this sets all three from the current language.
void Kalembrite::updateLanguageChecks()
{
    const QString current = LanguageManager::instance().currentLanguage();
    if (zhCnAction)
        zhCnAction->setChecked(current == QLatin1String("zh_CN"));
    if (zhTwAction)
        zhTwAction->setChecked(current == QLatin1String("zh_TW"));
    if (enUsAction)
        enUsAction->setChecked(current == QLatin1String("en_US"));
}

// Hides or shows what belongs to a chosen task; the application icon and name aren't in the list
// and stay visible on both pages.
void Kalembrite::setTaskToolbarVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(taskSeparator), static_cast<QWidget*>(taskIconLabel),
                            static_cast<QWidget*>(taskTitleLabel), static_cast<QWidget*>(addFilesButton),
                            static_cast<QWidget*>(addFolderButton), static_cast<QWidget*>(selectAllButton),
                            static_cast<QWidget*>(clearListButton)}) {
        if (widget)
            widget->setVisible(visible);
    }
}

// The kind must be stored before applyConvertType, which sets the page up for it. The page comes
// to the front only once it is configured and emptied, so the previous task's rows aren't shown
// under the new one.
void Kalembrite::onTypeSelected(ConvertCategory category, ConvertType type)
{
    if (!convertPage || !pageStack)
        return;
    convertPage->currentCategory = category;
    convertPage->currentType = type;
    convertPage->applyConvertType();
    // The list always starts empty for a newly chosen task; the page's own
    // clear also shows its drop area and hides the table.
    convertPage->onClearAll();
    pageStack->setCurrentWidget(convertPage);
    setTaskToolbarVisible(true);
}

// Clears title and icon as well as hiding them. onCurrentTaskChanged ignores an empty icon path,
// so without this the icon of an earlier task could come back with the next one.
void Kalembrite::onBackToHome()
{
    if (pageStack && homePage)
        pageStack->setCurrentWidget(homePage);
    setTaskToolbarVisible(false);
    if (taskTitleLabel)
        taskTitleLabel->clear();
    if (taskIconLabel)
        taskIconLabel->clear();
}

void Kalembrite::onCurrentTaskChanged(const QString& title, const QString& iconPath)
{
    if (taskTitleLabel)
        taskTitleLabel->setText(title);
    if (taskIconLabel && !iconPath.isEmpty())
        taskIconLabel->setPixmap(QIcon(iconPath).pixmap(20, 20));
}

void Kalembrite::onConversionBatchFinished(bool stopped)
{
    // A batch the user stopped must not bring the system down.
    if (stopped)
        return;
    // The box is read when the batch ends, so ticking or clearing it while files are still
    // converting counts for that batch.
    if (!shutdownCheck || !shutdownCheck->isChecked())
        return;
    const Command command = shutdownCommand(tr("Kalembrite 批量转换已完成，系统将在 60 秒后关闭。"));
    // With the default starter the result tells whether the process could be started. The success
    // text names the command that cancels the shutdown on the platform at hand.
    if (processStarter(command.program, command.arguments)) {
#ifdef Q_OS_WIN
        statusBar()->showMessage(tr("已计划在 60 秒后关闭系统（可在 cmd 中执行 shutdown /a 取消）"), 15000);
#else
        statusBar()->showMessage(tr("已计划在 60 秒后关闭系统（可在终端中执行 shutdown -c 取消）"), 15000);
#endif
    } else {
        statusBar()->showMessage(tr("无法启动系统关机，请检查权限"), 8000);
    }
}

void Kalembrite::onShutdownOptionToggled(bool checked)
{
    appSettings().setValue(SettingsKeys::shutdownAfterConvert, checked);
}

// Qt's standard texts are switched first, so that they are already in the new language when the
// window's own texts are rebuilt.
void Kalembrite::onLanguageChanged(const QString& lang)
{
    if (qtStandardTexts)
        qtStandardTexts->apply(lang);
    retranslateUi();
    updateLanguageChecks();
}

// Acts on the flag, then flips it, and the button offers the opposite of what was just done. With
// the flag true, a click unticks all rows, shows 全选 and leaves the flag false; the next click
// ticks them all and shows 取消全选.
void Kalembrite::toggleSelectAll()
{
    if (!convertPage)
        return;
    if (allRowsSelected)
        convertPage->onDeselectAll();
    else
        convertPage->onSelectAll();
    selectAllOffersDeselect = !allRowsSelected;
    showSelectAllText();
    allRowsSelected = !allRowsSelected;
}

// Picks the text from the stored offer rather than fixing it, so retranslateUi can call this too
// and keep the button's current meaning in the new language.
void Kalembrite::showSelectAllText()
{
    if (selectAllButton)
        selectAllButton->setText(selectAllOffersDeselect ? tr("取消全选") : tr("全选"));
}

void Kalembrite::clearFileList()
{
    if (convertPage)
        convertPage->onClearAll();
}

void Kalembrite::onMenuAddFiles()
{
    clickTaskButton(addFilesButton);
}

void Kalembrite::onMenuAddFolder()
{
    clickTaskButton(addFolderButton);
}

// The menu entries stand for the task bar's buttons, which only exist for a
// chosen task.
void Kalembrite::clickTaskButton(QPushButton* button)
{
    if (pageStack && convertPage && pageStack->currentWidget() == convertPage) {
        // Clicking the button instead of calling the page keeps one path for both, and
        // QAbstractButton::click does nothing while the button is disabled, so the menu entry is
        // then without effect too.
        if (button)
            button->click();
        return;
    }
    showChooseTaskFirst();
}

void Kalembrite::showChooseTaskFirst()
{
    // Built on the stack and run modally, so it is gone before the menu command that led here
    // returns.
    TitleFittingMessageBox box(QMessageBox::Information, tr("提示"), tr("请先在主界面选择一项转换功能。"),
                               QMessageBox::Ok, this);
    // Qt's own catalogues are not shipped, so the standard button is named here.
    box.button(QMessageBox::Ok)->setText(tr("确定"));
    box.exec();
}

void Kalembrite::openSettings()
{
    SettingsDialog dialog(this);
    dialog.exec();
    // Done however the dialog was closed, since its result isn't looked at. A language picked in
    // the dialog may already have rebuilt the menus by now; the old ones last until this command
    // ends.
    if (convertPage)
        convertPage->showDefaultOutputDir();
}

void Kalembrite::showAbout()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("关于 Kalembrite"));
    box.setIconPixmap(QIcon(QStringLiteral(":/resources/icons/app.png")).pixmap(64, 64));
    box.setText(tr("Kalembrite\n本地格式转换工具。\n\nOCR（可选）：需安装 python3 与 tesseract 及其语言包。\n"
                   "（Debian：apt install tesseract-ocr tesseract-ocr-chi-sim）"));
    box.setStandardButtons(QMessageBox::Ok);
    // The button exists only after setStandardButtons, so its text can't be set earlier.
    box.button(QMessageBox::Ok)->setText(tr("确定"));
    box.exec();
}

void Kalembrite::retranslateUi()
{
    setWindowTitle(tr("Kalembrite"));

    // The order matters: the bar is emptied, the old menus are parked, and only then does
    // buildMenus overwrite the list. In a menu command the release below does nothing and
    // runMenuCommand makes up for it; for a change from elsewhere it schedules the deletion at
    // once.
    menuBar()->clear();
    retiredMenus.append(menus);
    menus.clear();
    buildMenus();
    releaseRetiredMenus();

    if (addFilesButton)
        addFilesButton->setText(tr("添加文件"));
    if (addFolderButton)
        addFolderButton->setText(tr("添加文件夹"));
    showSelectAllText();
    if (clearListButton)
        clearListButton->setText(tr("清空列表"));
    if (shutdownCheck)
        shutdownCheck->setText(tr("转换完成后自动关闭系统"));
    // Replaces whatever the status bar shows, as that text would still be in the old language.
    statusBar()->showMessage(tr("就绪"));
    updateLanguageChecks();

    if (homePage)
        homePage->retranslateUi();
    if (convertPage)
        convertPage->retranslateUi();
}

// Returning true marks the empty status tip as handled, so QMainWindow never clears the status bar
// for it. Tips with text, and all other events, still reach the base class.
bool Kalembrite::event(QEvent* event)
{
    // Menu entries have no status tips; hovering them would otherwise wipe
    // "就绪" or the shutdown notice from the status bar for good.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
        return true;
    // Once the window manager has framed the window (it moves it into its
    // frame), the frame's real size is known: a frame larger than assumed
    // must not push the window's bottom off a small screen.
    if (event->type() == QEvent::Move || event->type() == QEvent::Show)
        keepMinimumWithinScreen();
    return QMainWindow::event(event);
}

// Only ever lowers the minimum, so moving to a larger screen doesn't raise it again. A minimum of
// 1280x800 with room for 1358x692 becomes 1280x692; one that already fits is left alone, which
// keeps the frequent move events cheap.
void Kalembrite::keepMinimumWithinScreen()
{
    const QSize room = availableClientArea();
    if (minimumWidth() > room.width() || minimumHeight() > room.height())
        setMinimumSize(minimumSize().boundedTo(room));
}

// Waits for the running conversion to end before the close goes on, so no task is still working
// for the page when the window goes away. The wait blocks the window until then.
void Kalembrite::closeEvent(QCloseEvent* event)
{
    if (convertPage)
        convertPage->stopAndWait();
    QMainWindow::closeEvent(event);
}
