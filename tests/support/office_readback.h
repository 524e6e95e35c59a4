#pragma once

#include <QList>
#include <QString>

// What a user sees of an Office file: LibreOffice converts it headless to
// PDF, and PyMuPDF reads every page's size and text back.
namespace OfficeReadback {

struct ShownPage {
    int width = 0;  // points, rounded
    int height = 0;
    QString text;   // the page's text, trimmed
};

// Empty when LibreOffice cannot open the file or the PDF cannot be read.
QList<ShownPage> pagesShownByLibreOffice(const QString& officeFile, const QString& outDir);

// All pages' text, one page after the other.
QString textShownByLibreOffice(const QString& officeFile, const QString& outDir);

} // namespace OfficeReadback
