/*
 * Converts an office file to PDF in outDir, has PyMuPDF print one array per page, and rebuilds
 * those as ShownPage values.
 */
#include "support/office_readback.h"

#include "support/testing_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace OfficeReadback {

QList<ShownPage> pagesShownByLibreOffice(const QString& officeFile, const QString& outDir)
{
    const QString pdf = TestEnv::convertWithLibreOffice(officeFile, QStringLiteral("pdf"), outDir);
    if (pdf.isEmpty())
        return {};
    const auto out = TestEnv::runPythonCode(
        QStringLiteral("import json, sys, fitz\n"
                       "doc = fitz.open(sys.argv[1])\n"
                       "print(json.dumps([[round(p.rect.width), round(p.rect.height), p.get_text().strip()]"
                       " for p in doc]))\n"),
        {pdf});
    if (!out.ok())
        return {};
    QList<ShownPage> pages;
    // Items arrive as [width, height, text] and are read by position, so the Python and C++ orders
    // must match; a page of 595.3 by 841.9 points gives 595 and 842.
    for (const QJsonValue& value : QJsonDocument::fromJson(out.standardOutput).array()) {
        const QJsonArray page = value.toArray();
        pages.append({page.at(0).toInt(), page.at(1).toInt(), page.at(2).toString()});
    }
    return pages;
}

QString textShownByLibreOffice(const QString& officeFile, const QString& outDir)
{
    // A failed conversion yields no pages and so an empty string; a page without text still adds a
    // newline.
    QString text;
    for (const ShownPage& page : pagesShownByLibreOffice(officeFile, outDir))
        text += page.text + QLatin1Char('\n');
    return text;
}

} // namespace OfficeReadback
