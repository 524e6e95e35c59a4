/*
 * Maps a requested language code to a supported one and keeps at most one translator installed for
 * it. Start-up goes through initialize, a change by the user through setLanguage; both normalise
 * the code and let loadTranslation swap the translator. Only setLanguage writes the setting and
 * tells listeners. The application object must exist before either is called, or no catalogue is
 * loaded.
 */
#include "app/language_manager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include "app/app_settings.h"

namespace {

bool startsWith(const QString& code, const char* prefix)
{
    return code.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

} // namespace

LanguageManager::LanguageManager() = default;

LanguageManager& LanguageManager::instance()
{
    static LanguageManager manager;
    return manager;
}

QList<QPair<QString, QString>> LanguageManager::availableLanguages()
{
    // These codes are also the results of normalizeLanguageCode and part of the catalogue file
    // names, so a new language needs a row here, a prefix there and a matching .qm file.
    return {
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("en_US"), QStringLiteral("English")},
        {QStringLiteral("ja_JP"), QStringLiteral("日本語")},
        {QStringLiteral("ko_KR"), QStringLiteral("한국어")},
        {QStringLiteral("es_ES"), QStringLiteral("Español")},
        {QStringLiteral("fr_FR"), QStringLiteral("Français")},
        {QStringLiteral("de_DE"), QStringLiteral("Deutsch")},
        {QStringLiteral("ru_RU"), QStringLiteral("Русский")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português")},
        {QStringLiteral("it_IT"), QStringLiteral("Italiano")},
    };
}

QString LanguageManager::normalizeLanguageCode(const QString& code)
{
    QString normalized = code.trimmed();
    normalized.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Tested before the "TW" search, so "en-TW" gives "en_US" and not Traditional Chinese.
    if (startsWith(normalized, "en"))
        return QStringLiteral("en_US");
    // Must come before the prefix table, whose "zh" would turn Traditional codes into "zh_CN".
    // "zh-Hant-HK" becomes "zh_Hant_HK" and matches on "Hant".
    if (normalized.contains(QLatin1String("TW"), Qt::CaseInsensitive)
        || normalized.contains(QLatin1String("Hant"), Qt::CaseInsensitive)
        || normalized == QLatin1String("zh_HK") || normalized == QLatin1String("zh_MO"))
        return QStringLiteral("zh_TW");
    static const QList<QPair<const char*, const char*>> byPrefix = {
        {"zh", "zh_CN"}, {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"es", "es_ES"}, {"fr", "fr_FR"},
        {"de", "de_DE"}, {"ru", "ru_RU"}, {"pt", "pt_BR"}, {"it", "it_IT"},
    };
    // The region is ignored: "de-AT" gives "de_DE" and "pt_PT" gives "pt_BR". A supported code
    // maps to itself, so normalising twice does no harm.
    for (const auto& [prefix, result] : byPrefix) {
        if (startsWith(normalized, prefix))
            return QString::fromLatin1(result);
    }
    return QStringLiteral("en_US");
}

QString LanguageManager::translationsDir()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        appDir + QStringLiteral("/translations"),
        appDir + QStringLiteral("/../translations"),
        QDir::cleanPath(QFileInfo(appDir + QStringLiteral("/../../Kalembrite/translations")).absoluteFilePath()),
        QDir::cleanPath(QFileInfo(appDir + QStringLiteral("/../../../Kalembrite/translations")).absoluteFilePath()),
    };
    for (const QString& candidate : candidates) {
        // Only the folder's existence is tested, not its contents: an empty translations folder
        // beside the executable still wins over the later candidates.
        const QFileInfo info(candidate);
        if (info.isDir())
            return info.absoluteFilePath();
    }
    return appDir + QStringLiteral("/translations");
}

void LanguageManager::removeInstalledTranslator()
{
    if (!m_translator)
        return;
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
    m_translator = nullptr;
}

bool LanguageManager::loadTranslation(const QString& code)
{
    if (!QCoreApplication::instance())
        return false;
    // Qt searches every installed translator, so a text missing from the new catalogue would show
    // in the old language if the old one stayed.
    removeInstalledTranslator();
    const QString lang = normalizeLanguageCode(code);
    if (lang == QLatin1String("zh_CN")) {
        m_currentLanguage = lang;
        return true;
    }
    const QString path = QDir(translationsDir()).filePath(QStringLiteral("Kalembrite_%1.qm").arg(lang));
    auto* translator = new QTranslator(this);
    if (translator->load(path)) {
        QCoreApplication::installTranslator(translator);
        m_translator = translator;
        m_currentLanguage = lang;
        qDebug() << "[I18n] Loaded" << path;
        return true;
    }
    qDebug() << "[I18n] Failed to load" << path;
    delete translator;
    return false;
}

void LanguageManager::initialize()
{
    QString code = appSettings().value(QLatin1String(SettingsKeys::language)).toString();
    const QByteArray forced = qgetenv("KALEMBRITE_LANG");
    if (!forced.isEmpty())
        code = QString::fromUtf8(forced);
    if (code.isEmpty())
        code = QLocale::system().name();
    // If this fails at start-up, m_currentLanguage keeps its initial "zh_CN", which matches the
    // untranslated source texts then shown.
    loadTranslation(normalizeLanguageCode(code));
}

void LanguageManager::setLanguage(const QString& code)
{
    QString lang = normalizeLanguageCode(code);
    if (!loadTranslation(lang)) {
        // The fallback replaces the request for good: if "fr" finds no catalogue, "zh_CN" is what
        // gets saved and announced.
        lang = QStringLiteral("zh_CN");
        loadTranslation(lang);
    }
    appSettings().setValue(QLatin1String(SettingsKeys::language), lang);
    // loadTranslation returns before setting this when there is no application object, so it is
    // set here for that case as well.
    m_currentLanguage = lang;
    emit languageChanged(lang);
    if (m_windowNotifier)
        m_windowNotifier();
}

void LanguageManager::setWindowNotifier(WindowNotifier notifier)
{
    m_windowNotifier = std::move(notifier);
}
