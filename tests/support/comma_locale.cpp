/*
 * Switches the process's LC_NUMERIC to a comma locale on construction and restores the saved name
 * on destruction. If setlocale refuses the name, the locale is compiled with localedef into a
 * folder passed on through LOCPATH, and setlocale is tried again. The outcome is measured by
 * formatting a number, so read `active` before relying on commas.
 */
#include "support/comma_locale.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

const char* const kName = "de_DE.UTF-8";

// A folder holding the compiled locale, made once per fixture cache.
QString compiledLocaleFolder()
{
    const QString folder = TestEnv::fixtureCache() + QStringLiteral("/locales");
    if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(kName)))
        return folder;
    // Building in a uniquely named folder and renaming afterwards means the existence test above
    // can't find a half-written locale.
    const QString scratch = folder + QStringLiteral("/.partial-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(scratch);
    const auto out = TestEnv::run(QStringLiteral("localedef"),
                                  {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                   QStringLiteral("UTF-8"), scratch + QLatin1Char('/') + QLatin1String(kName)});
    // localedef can exit nonzero on mere warnings, so the exit code isn't tested; with no output,
    // the rename simply fails.
    if (out.started && !out.timedOut)
        QDir().rename(scratch + QLatin1Char('/') + QLatin1String(kName), folder + QLatin1Char('/') + QLatin1String(kName));
    QDir(scratch).removeRecursively();
    return folder;
}

} // namespace

CommaDecimalLocale::CommaDecimalLocale()
{
    // A later setlocale may overwrite the returned string, so it is copied first.
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr))
        std::snprintf(previous, sizeof previous, "%s", current);
    if (!std::setlocale(LC_NUMERIC, kName)) {
        qputenv("LOCPATH", compiledLocaleFolder().toLocal8Bit());
        std::setlocale(LC_NUMERIC, kName);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    active = std::strcmp(text, "1,5") == 0;
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    std::setlocale(LC_NUMERIC, previous[0] ? previous : "C");
}
