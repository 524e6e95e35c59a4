#pragma once

#include <QList>
#include <QString>

// Small translation catalogues made at test time.
namespace TestCatalogue {

struct Message {
    QString context;
    QString source;
    QString translation;
};

// Writes a .ts with the messages for `language` and compiles it with
// lrelease into qmPath. Returns false (with a warning) when that fails.
bool build(const QString& qmPath, const QString& language, const QList<Message>& messages);

} // namespace TestCatalogue
