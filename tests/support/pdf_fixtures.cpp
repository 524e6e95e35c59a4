/*
 * Produces PDF fixtures from JSON descriptions. singlePage() and numberedPages() build a
 * description, write() saves it to a temporary file and passes that to make_pdf.py, and bytes()
 * calls write() and loads the result. encrypt() is a separate step that runs qpdf on an existing
 * file.
 */
#include "support/pdf_fixtures.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtDebug>

namespace PdfFixtures {

QString standardFontResources()
{
    // Both are among the standard 14 PDF fonts, so no font file is embedded. numberedPages()
    // refers to F1 by name in its page content.
    return QStringLiteral("<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> "
                          "/F2 << /Type /Font /Subtype /Type1 /BaseFont /Times-Bold >> >> >>");
}

QJsonObject singlePage(const QString& content, double width, double height)
{
    QJsonObject page{{"width", width}, {"height", height}, {"resources", standardFontResources()},
                     {"content", content}};
    return QJsonObject{{"pages", QJsonArray{page}}};
}

QJsonObject numberedPages(int count, double width, double height)
{
    QJsonArray pages;
    for (int i = 1; i <= count; ++i) {
        // Page numbers start at 1; with a height of 792 the baseline is at 692, as PDF measures y
        // from the bottom.
        pages.append(QJsonObject{{"width", width}, {"height", height}, {"resources", standardFontResources()},
                                 {"content", QStringLiteral("BT /F1 24 Tf 72 %1 Td (Page %2) Tj ET")
                                                 .arg(height - 100).arg(i)}});
    }
    return QJsonObject{{"pages", pages}};
}

bool encrypt(const QString& input, const QString& output, const QString& user, const QString& owner, int bits,
             const QStringList& extra)
{
    // --allow-weak-crypto lets qpdf write the older RC4 encryption; the double dash ends the
    // encryption options, so `extra` must come before it.
    QStringList args{QStringLiteral("--allow-weak-crypto"), QStringLiteral("--encrypt"), user, owner,
                     QString::number(bits)};
    args << extra << QStringLiteral("--") << input << output;
    const TestEnv::ProcessOutput out = TestEnv::run(QStringLiteral("qpdf"), args);
    if (!out.ok() && out.exitCode != 3) { // 3: succeeded with warnings
        qWarning() << "qpdf failed:" << out.standardError;
        return false;
    }
    return true;
}

bool write(const QJsonObject& description, const QString& path)
{
    QTemporaryDir dir;
    const QString descriptionPath = dir.filePath(QStringLiteral("description.json"));
    QFile file(descriptionPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(description).toJson());
    // Closing flushes the JSON before the script reads it.
    file.close();
    const QString script = TestEnv::sourceDir() + QStringLiteral("/tests/support/make_pdf.py");
    const TestEnv::ProcessOutput out = TestEnv::runPython(script, {descriptionPath, path});
    if (!out.ok()) {
        qWarning() << "make_pdf.py failed:" << out.standardError;
        return false;
    }
    return true;
}

QByteArray bytes(const QJsonObject& description)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.pdf"));
    if (!write(description, path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The PDF lives in `dir`, so it is read whole before the folder is removed on return.
    return file.readAll();
}

} // namespace PdfFixtures
