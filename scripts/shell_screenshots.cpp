// Grabs the home page, the main window with a task open and the settings
// dialog in several interface languages, and reports button and label texts
// that do not fit their widgets. Run through scripts/shell-screenshots.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include "app/language_manager.h"
#include "ui/convert/convert_page.h"
#include "ui/home_page.h"
#include "ui/kalembrite.h"
#include "ui/language_change_broadcast.h"
#include "ui/mini_stack_panel.h"
#include "ui/settings_dialog.h"

namespace {

// Prints a line for each push button or label under root whose text needs more width than the
// widget has, and returns how many there were. isVisibleTo() skips widgets that would stay hidden
// even with root shown. The widths mean something only once the layout has run, so main() calls
// this after save(), which settles first.
int reportClippedTexts(QWidget* root, const QString& where)
{
    int clipped = 0;
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        // The style's own measure: icon, widest text line, padding and border.
        const int needed = button->sizeHint().width();
        // A button whose size hint is 120 px but which was laid out at 118 px is reported as "120
        // > 118".
        if (needed > button->width()) {
            std::printf("%s: button text does not fit (%d > %d px): %s\n", qPrintable(where), needed,
                        button->width(), qPrintable(button->text()));
            ++clipped;
        }
    }
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // A word-wrapping label can break its text over several lines, so the width of one
        // unbroken line would say nothing about it.
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->wordWrap())
            continue;
        const QFontMetrics metrics(label->font());
        const int needed = metrics.horizontalAdvance(label->text().split(QLatin1Char('\n')).first());
        // One pixel of slack is allowed: in a 100 px contents area a 101 px text passes and a 102
        // px text is reported.
        if (needed > label->contentsRect().width() + 1) {
            std::printf("%s: label text does not fit (%d > %d px): %s\n", qPrintable(where), needed,
                        label->contentsRect().width(), qPrintable(label->text()));
            ++clipped;
        }
    }
    return clipped;
}

// Lets posted layout requests and paints run, level after level.
void settle()
{
    QEventLoop loop;
    // The timer is what ends exec(); it is armed first because nothing after exec() runs until the
    // loop quits.
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    loop.exec();
}

// Settling before the grab gives the picture, and the clipping check that follows it, the finished
// layout.
void save(QWidget* widget, const QString& path)
{
    settle();
    widget->grab().save(path);
    std::printf("wrote %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Style and font are set before any widget exists, since the size hints measured later depend
    // on both.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() + 1);
    QApplication::setFont(font);
    QCoreApplication::setOrganizationName(QStringLiteral("Tovik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalembrite"));
    installLanguageChangeBroadcast();

    const QStringList args = QCoreApplication::arguments();
    // The first argument is the output folder and the rest are language codes: "out en_US" grabs
    // English only, into out.
    const QString outDir = args.value(1, QStringLiteral("screenshots"));
    QStringList languages = args.mid(2);
    if (languages.isEmpty())
        languages = {QStringLiteral("zh_CN"), QStringLiteral("en_US")};
    QDir().mkpath(outDir);

    int clipped = 0;
    for (const QString& language : languages) {
        // The language is switched before the window is built, so texts made in its constructor
        // are already in that language. The window lives for one pass of the loop only.
        LanguageManager::instance().setLanguage(language);
        Kalembrite window;
        window.show();
        QApplication::processEvents();
        const QSize free = window.screen()->availableGeometry().size();
        std::printf("%s: window %dx%d on a free area of %dx%d\n", qPrintable(language), window.width(),
                    window.height(), free.width(), free.height());

        // The home page with a second section opened beside the first.
        const auto& sections = window.home()->sectionEntries();
        // Panels are picked by position, so the list needs at least six entries, and reordering it
        // changes which ones open.
        sections[3].panel->setExpanded(true, false);
        sections[5].panel->setExpanded(true, false);
        QApplication::processEvents();
        save(&window, QStringLiteral("%1/home_%2.png").arg(outDir, language));
        clipped += reportClippedTexts(&window, QStringLiteral("home %1").arg(language));

        for (const HomePage::ButtonEntry& entry : window.home()->buttonEntries()) {
            if (entry.type == Kalembrite::PdfToWord)
                entry.button->click();
        }
        QApplication::processEvents();
        save(&window, QStringLiteral("%1/main_%2.png").arg(outDir, language));
        clipped += reportClippedTexts(&window, QStringLiteral("main %1").arg(language));

        // The About box, from the Help menu, grabbed while it is open.
        QTimer::singleShot(300, [&outDir, &language] {
            // The timer is armed before the action is triggered because an open modal box can hold
            // up trigger() until it closes; closing it here lets the run go on.
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(QStringLiteral("%1/about_%2.png").arg(outDir, language));
                std::printf("wrote %s/about_%s.png\n", qPrintable(outDir), qPrintable(language));
                box->close();
            }
        });
        // Menu and entry are found by position, the last menu's first action, because their texts
        // change with the language.
        window.menuBar()->actions().last()->menu()->actions().first()->trigger();

        SettingsDialog dialog(&window);
        // show() returns at once, where exec() would block before the grab.
        dialog.show();
        QApplication::processEvents();
        save(&dialog, QStringLiteral("%1/settings_%2.png").arg(outDir, language));
        clipped += reportClippedTexts(&dialog, QStringLiteral("settings %1").arg(language));
    }
    // setLanguage() saves its choice, so without this the last language of the loop would stay
    // stored.
    LanguageManager::instance().setLanguage(QStringLiteral("zh_CN"));
    std::printf("%d texts do not fit\n", clipped);
    return 0;
}
