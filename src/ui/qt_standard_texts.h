#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

// Qt's own texts (file and folder dialogs, message-box buttons, context
// menus of edit fields) in the interface language: Qt ships them in English,
// so without its catalogue a Chinese window opens English dialogs.
class QtStandardTexts : public QObject {
    Q_OBJECT
public:
    explicit QtStandardTexts(QObject* parent = nullptr);
    ~QtStandardTexts() override;

    // Installs Qt's catalogue for the interface language `code` ("zh_CN",
    // "de_DE", ...) in place of the previous one; English needs none. False
    // when the language needs a catalogue and none was found.
    bool apply(const QString& code);

    // Where Qt's catalogues are looked for: the program's own translations
    // folder first, then Qt's installed ones.
    static QStringList searchDirs();

private:
    void removeInstalled();

    QTranslator* installed = nullptr;
};
