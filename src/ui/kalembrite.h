#pragma once

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <functional>

#include "conversion/convert_kinds.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class ConvertPage;
class HomePage;
class QtStandardTexts;

// The main window: menus, the top bar, the home and conversion pages in a
// stack, and the status bar with the shutdown-after-batch option.
class Kalembrite : public QMainWindow, public KalembriteKinds {
    Q_OBJECT
public:
    // Starts a program detached; true when it started. Replaced in tests so
    // that no real shutdown is ever started.
    using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    struct Command {
        QString program;
        QStringList arguments;
    };

    Kalembrite();
    ~Kalembrite() override;

    // The command that shuts the computer down in 60 seconds with `message`.
    static Command shutdownCommand(const QString& message);
    void setProcessStarter(ProcessStarter starter);

    // 1280 x 800 where the free area of the screen holds it, else as much of
    // it as there is; the pages scroll what does not fit.
    static QSize fittingSize(const QSize& available);
    // Sizes the window, and its minimum, for a screen area that leaves
    // `available` inside the window's frame.
    void fitToAvailableArea(const QSize& available);

    QStackedWidget* stack() const { return pageStack; }
    HomePage* home() const { return homePage; }
    ConvertPage* page() const { return convertPage; }
    QPushButton* addFilesTopButton() const { return addFilesButton; }
    QPushButton* addFolderTopButton() const { return addFolderButton; }
    QPushButton* selectAllTopButton() const { return selectAllButton; }
    QPushButton* clearListTopButton() const { return clearListButton; }
    QLabel* taskIcon() const { return taskIconLabel; }
    QLabel* taskTitle() const { return taskTitleLabel; }
    QFrame* separator() const { return taskSeparator; }
    QCheckBox* shutdownCheckBox() const { return shutdownCheck; }
    QAction* zhCnLanguageAction() const { return zhCnAction; }
    QAction* zhTwLanguageAction() const { return zhTwAction; }
    QAction* enUsLanguageAction() const { return enUsAction; }

    void retranslateUi();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSize availableClientArea() const;
    void keepMinimumWithinScreen();
    void buildMenus();
    void buildCentralUi();
    void buildStatusBar();
    void updateLanguageChecks();
    void setTaskToolbarVisible(bool visible);

    void onTypeSelected(KalembriteKinds::ConvertCategory category, KalembriteKinds::ConvertType type);
    void onBackToHome();
    void onCurrentTaskChanged(const QString& title, const QString& iconPath);
    void onConversionBatchFinished(bool stopped);
    void onShutdownOptionToggled(bool checked);
    void onLanguageChanged(const QString& lang);
    void toggleSelectAll();
    void showSelectAllText();
    void clearFileList();
    void onMenuAddFiles();
    void onMenuAddFolder();
    void clickTaskButton(QPushButton* button);
    void showChooseTaskFirst();
    void openSettings();
    void showAbout();

    // Menu commands run through this, so that menus replaced by a language
    // change during a command are released only after the command returned.
    void runMenuCommand(const std::function<void()>& command);
    void releaseRetiredMenus();

    QStackedWidget* pageStack = nullptr;
    QtStandardTexts* qtStandardTexts = nullptr;
    HomePage* homePage = nullptr;
    ConvertPage* convertPage = nullptr;
    QFrame* taskSeparator = nullptr;
    QPushButton* addFilesButton = nullptr;
    QPushButton* addFolderButton = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearListButton = nullptr;
    QLabel* appTitleLabel = nullptr;
    QLabel* taskIconLabel = nullptr;
    QLabel* taskTitleLabel = nullptr;
    QCheckBox* shutdownCheck = nullptr;
    QAction* zhCnAction = nullptr;
    QAction* zhTwAction = nullptr;
    QAction* enUsAction = nullptr;
    QAction* aboutAction = nullptr;

    QList<QMenu*> menus;
    QList<QMenu*> retiredMenus;
    int menuCommandDepth = 0;
    // What the select-all button says: "取消全选" after it selected every row.
    bool selectAllOffersDeselect = false;
    ProcessStarter processStarter;
};
