/*
 * Swaps the translator that supplies Qt's own texts, holding at most one installed at a time.
 */
#include "ui/qt_standard_texts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/language_manager.h"

QtStandardTexts::QtStandardTexts(QObject* parent) : QObject(parent) {}

QtStandardTexts::~QtStandardTexts()
{
    removeInstalled();
}

QStringList QtStandardTexts::searchDirs()
{
    return {LanguageManager::translationsDir(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

void QtStandardTexts::removeInstalled()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
}

bool QtStandardTexts::apply(const QString& code)
{
    // The old catalogue goes first, so a language without one shows Qt's built-in English, not the
    // previous language.
    removeInstalled();
    // Codes such as "en_US" and an empty code succeed with no translator installed.
    if (code.isEmpty() || code.startsWith(QLatin1String("en")))
        return true;
    auto* translator = new QTranslator(this);
    // The first folder with a loadable catalogue wins.
    for (const QString& dir : searchDirs()) {
        // Qt's loading falls back from "qtbase_de_DE" to "qtbase_de".
        if (translator->load(QStringLiteral("qtbase_") + code, dir)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
    }
    qDebug() << "[I18n] No Qt catalogue for" << code;
    // Deleted at once, or each failed attempt would stay behind as a child object.
    delete translator;
    return false;
}
