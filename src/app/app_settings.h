#pragma once

#include <QSettings>
#include <QString>

// The settings keys of the whole program.
namespace SettingsKeys {
inline constexpr char language[] = "ui/language";
inline constexpr char defaultOutputDir[] = "settings/defaultOutputDir";
inline constexpr char fileLogging[] = "settings/fileLogging";
inline constexpr char preferLibreOfficeOfficeToPdf[] = "settings/preferLibreOfficeOfficeToPdf";
inline constexpr char shutdownAfterConvert[] = "settings/shutdownAfterConvert";
inline constexpr char ocrLanguage[] = "settings/ocrLanguage";
inline constexpr char rememberPdfPassword[] = "settings/rememberPdfPassword";
} // namespace SettingsKeys

// A fresh settings object (organisation "Tovik", application "Kalembrite",
// native format, per-user) for one read or write. Never cache or share it:
// every thread and every access makes its own.
QSettings appSettings();

// "settings/defaultOutputDir" as stored; empty when absent.
QString defaultOutputDir();

// "settings/fileLogging", default true. Read anew for every log line.
bool fileLoggingEnabled();

// "settings/preferLibreOfficeOfficeToPdf", default true.
bool preferLibreOfficeForOfficeToPdf();
