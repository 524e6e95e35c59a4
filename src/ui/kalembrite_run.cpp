/*
 * Runs the program from start-up to shut-down on the calling thread. Locale, TLS and PDF library
 * set-up precede the QApplication; logging, the language broadcast and the language manager follow
 * it, so the main window is built after all of them. Once the event loop returns, the engines, the
 * window and the application are released in turn.
 */
#include "ui/kalembrite_run.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

#include <memory>

#include "app/file_log.h"
#include "app/language_manager.h"
#include "app/process_locale.h"
#include "app/tls_backend.h"
#include "ocr/ocr_engine.h"
#include "platform/fpdf/fpdf.h"
#include "ui/kalembrite.h"
#include "ui/language_change_broadcast.h"
#include "ui/termination_signal_closer.h"

namespace {

void prepareApplication(QApplication& app)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // addLibraryPath puts each path in front of the list, so the plugins subfolder is searched
    // before the program's folder.
    QCoreApplication::addLibraryPath(appDir);
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("/plugins"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    // A font sized in pixels reports -1 here and is left alone; a 9 pt font becomes 10 pt.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() + 1);
        QApplication::setFont(font);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Tovik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalembrite"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/app.png")));
}

} // namespace

int runKalembrite(int& argc, char** argv, const std::function<void(QMainWindow&)>& shown)
{
    // Qt's application object sets the locale again from the environment;
    // this covers what runs before it.
    setUtf8ProcessLocale();
    configureTlsBackend();
    FPDF_InitLibrary();

    auto app = std::make_unique<QApplication>(argc, argv);
    prepareApplication(*app);
    installLogMessageHandler();
    logTlsCapability();
    installLanguageChangeBroadcast();
    LanguageManager::instance().initialize();

    auto window = std::make_unique<Kalembrite>();
    window->show();
    if (shown)
        shown(*window);
    int result = 0;
    {
        // The inner scope ends the closer when the loop returns, while the window it was given
        // still exists.
        TerminationSignalCloser closeOnSignal(window.get());
        result = app->exec();
    }

    Varnethert::ocrEngine().shutdown();
    FPDF_DestroyLibrary();
    restorePreviousMessageHandler();
    // Widgets must be destroyed before the QApplication, so the window goes first.
    window.reset();
    app.reset();
    return result;
}
