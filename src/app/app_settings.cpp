/*
 * Opens a new QSettings for each read and lets it go at the end of the expression; logging and the
 * LibreOffice preference fall back to true.
 */
#include "app/app_settings.h"

QSettings appSettings()
{
    return QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite"));
}

QString defaultOutputDir()
{
    return appSettings().value(QLatin1String(SettingsKeys::defaultOutputDir)).toString();
}

bool fileLoggingEnabled()
{
    return appSettings().value(QLatin1String(SettingsKeys::fileLogging), true).toBool();
}

bool preferLibreOfficeForOfficeToPdf()
{
    return appSettings().value(QLatin1String(SettingsKeys::preferLibreOfficeOfficeToPdf), true).toBool();
}
