#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QTranslator;

// Chooses the interface language at start-up, loads its catalogue
// ("Kalembrite_<code>.qm" in the translations folder beside the executable),
// switches it at run time and tells every window to translate itself again.
// Simplified Chinese is the source language and needs no catalogue. Used on
// the GUI thread only.
class LanguageManager : public QObject {
    Q_OBJECT
public:
    // Sends QEvent::LanguageChange synchronously to every top-level widget.
    // This library knows no widgets, so the widget side registers it (the
    // program does so at start-up); without one no window is told.
    using WindowNotifier = std::function<void()>;

    static LanguageManager& instance();

    // (code, native name) of the eleven languages, Simplified Chinese first.
    static QList<QPair<QString, QString>> availableLanguages();

    // One of the eleven codes; anything unknown becomes "en_US".
    static QString normalizeLanguageCode(const QString& code);

    // The first of translations/, ../translations and the source tree's
    // Kalembrite/translations (two and three levels up) that exists beside
    // the executable, else <executable folder>/translations.
    static QString translationsDir();

    // Makes the code's catalogue the installed one ("zh_CN" installs none).
    // On failure no catalogue stays installed and the language is unchanged.
    bool loadTranslation(const QString& code);

    // Start-up: KALEMBRITE_LANG, else "ui/language", else the system locale.
    // Saves nothing and emits nothing.
    void initialize();

    // Run-time switch: loads the language (Simplified Chinese when its
    // catalogue fails), saves it, emits languageChanged and notifies windows.
    void setLanguage(const QString& code);

    QString currentLanguage() const { return m_currentLanguage; }

    void setWindowNotifier(WindowNotifier notifier);

signals:
    void languageChanged(const QString& lang);

private:
    LanguageManager();
    void removeInstalledTranslator();

    QString m_currentLanguage = QStringLiteral("zh_CN");
    QTranslator* m_translator = nullptr;
    WindowNotifier m_windowNotifier;
};
