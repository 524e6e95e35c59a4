#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a built-in engine cannot draw of a document (WMF and EMF pictures,
// charts and diagrams, a sheet's drawings): gathered before the pages are
// drawn, logged one by one, and told to the user in one note, so that a job
// does not say a plain "done" about a PDF that lacks them.
class UndrawnContent {
public:
    // A picture's bytes; noted when no image reader of ours can decode them.
    void checkPicture(const QByteArray& bytes, const QString& where);
    // A graphic frame's data type (its "uri"); charts and diagrams are noted.
    void checkGraphic(const QString& uri, const QString& where);
    void addDrawing(const QString& where);

    // Logs every item under `tag`; the user's note, empty when nothing was
    // left out.
    QString notice(const char* tag) const;

private:
    QStringList m_items;
};
