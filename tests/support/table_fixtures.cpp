#include "support/table_fixtures.h"

#include "support/testing_env.h"

#include "pdf/detected_table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtDebug>

namespace TableFixtures {

namespace {

QString digestKey(const QString& key, const QJsonObject& description, const QString& suffix)
{
    const QByteArray hash = QCryptographicHash::hash(QJsonDocument(description).toJson(QJsonDocument::Compact),
                                                     QCryptographicHash::Sha1);
    return key + QLatin1Char('-') + QString::fromLatin1(hash.toHex().left(10)) + suffix;
}

bool runGenerator(const QJsonObject& description)
{
    QTemporaryDir dir;
    const QString descriptionPath = dir.filePath(QStringLiteral("description.json"));
    QFile file(descriptionPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(description).toJson());
    file.close();
    const QString script = TestEnv::sourceDir() + QStringLiteral("/tests/support/make_table_docs.py");
    const TestEnv::ProcessOutput out = TestEnv::runPython(script, {descriptionPath});
    if (!out.ok()) {
        qWarning() << "make_table_docs.py failed:" << out.standardError;
        return false;
    }
    return true;
}

bool makeDocx(const QJsonObject& docxEntry, const QString& path)
{
    QJsonObject entry = docxEntry;
    entry.insert(QStringLiteral("out"), path);
    return runGenerator(QJsonObject{{"docx", QJsonArray{entry}}});
}

} // namespace

QString fitzTextPdf(const QString& key, const QJsonArray& pages, double width, double height)
{
    const QJsonObject entry{{"pages", pages}, {"width", width}, {"height", height}};
    return TestEnv::cachedFixture(digestKey(key, entry, QStringLiteral(".pdf")), [&](const QString& path) {
        QJsonObject withOut = entry;
        withOut.insert(QStringLiteral("out"), path);
        return runGenerator(QJsonObject{{"pdf", QJsonArray{withOut}}});
    });
}

QString docx(const QString& key, const QJsonObject& docxEntry)
{
    return TestEnv::cachedFixture(digestKey(key, docxEntry, QStringLiteral(".docx")),
                                  [&](const QString& path) { return makeDocx(docxEntry, path); });
}

QString libreOfficePdf(const QString& key, const QJsonObject& docxEntry)
{
    return TestEnv::cachedFixture(digestKey(key, docxEntry, QStringLiteral(".pdf")), [&](const QString& path) {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("table.docx"));
        if (!makeDocx(docxEntry, source))
            return false;
        const QString pdf = TestEnv::convertWithLibreOffice(source, QStringLiteral("pdf"), dir.path());
        if (pdf.isEmpty())
            return false;
        QFile::remove(path);
        return QFile::copy(pdf, path);
    });
}

QStringList cellLayout(const Varnethert::DetectedTable& table)
{
    QStringList out;
    for (const Varnethert::TableCell& c : table.cells)
        out << QStringLiteral("%1,%2:%3x%4=%5")
                   .arg(c.row)
                   .arg(c.col)
                   .arg(c.rowSpan)
                   .arg(c.colSpan)
                   .arg(QString::fromStdString(c.text));
    return out;
}

Varnethert::TableCell cell(int row, int col, int rowSpan, int colSpan, const std::string& text, int fontSize)
{
    Varnethert::TableCell out;
    out.row = row;
    out.col = col;
    out.rowSpan = rowSpan;
    out.colSpan = colSpan;
    out.text = text;
    out.fontSize = fontSize;
    return out;
}

} // namespace TableFixtures
