/*
 * Makes fixture files on first use and reads Word output back for comparison. Each maker hands
 * TestEnv::cachedFixture a key and a lambda that writes the file at the path it is given and
 * returns whether that worked. The makers form a chain: encryptedPdf builds on pdf, which builds
 * on sourceDocx, and an empty path from one step ends the next before it caches anything.
 * probeDocx stands apart: it runs a Python script on a document and turns its JSON into a
 * DocxProbe.
 */
#include "support/word_fixtures.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace WordFixtures {

namespace {

// Bump when make_word_fixtures.py changes what it writes, so that stale
// cached copies are not used.
const QString kVersion = QStringLiteral("v2");

QString supportScript(const QString& name)
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/support/") + name;
}

// The kind, page count and extension all go into the name, so variants never share a cache entry:
// "pages" with 3 pages as docx gives "word-v2-pages-3.docx". A count of 0 or less is left out,
// giving "word-v2-rich.pdf" for "rich".
QString fixtureKey(const QString& kind, int pages, const QString& extension)
{
    QString key = QStringLiteral("word-%1-%2").arg(kVersion, kind);
    if (pages > 0)
        key += QStringLiteral("-%1").arg(pages);
    return key + QLatin1Char('.') + extension;
}

bool copyInto(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so an existing target has to go first; a missing one is no
    // error here.
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

QString sourceDocx(const QString& kind, int pages)
{
    return TestEnv::cachedFixture(fixtureKey(kind, pages, QStringLiteral("docx")),
                                  [&](const QString& path) {
        QStringList args{kind, path};
        if (pages > 0)
            args << QString::number(pages);
        const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_word_fixtures.py")), args);
        if (!out.ok())
            qWarning("make_word_fixtures.py %s failed: %s", qPrintable(kind), out.standardError.constData());
        // A zero exit is not enough: a missing or empty file counts as failure too.
        return out.ok() && QFileInfo(path).size() > 0;
    });
}

QString pdf(const QString& kind, int pages)
{
    const QString docx = sourceDocx(kind, pages);
    if (docx.isEmpty())
        return {};
    return TestEnv::cachedFixture(fixtureKey(kind, pages, QStringLiteral("pdf")),
                                  [&](const QString& path) {
        // LibreOffice works on a copy in a directory that is deleted when the lambda returns, so
        // the result must be copied out to path before then.
        QTemporaryDir scratch;
        const QString input = scratch.filePath(QFileInfo(docx).fileName());
        if (!scratch.isValid() || !QFile::copy(docx, input))
            return false;
        const QString produced = TestEnv::convertWithLibreOffice(input, QStringLiteral("pdf"),
                                                                 scratch.filePath(QStringLiteral("out")));
        return !produced.isEmpty() && copyInto(produced, path);
    });
}

QString encryptedPdfPassword() { return QStringLiteral("Kalem-7wq!"); }

QString encryptedPdf()
{
    const QString plain = pdf(QStringLiteral("rich"));
    if (plain.isEmpty())
        return {};
    return TestEnv::cachedFixture(fixtureKey(QStringLiteral("rich-encrypted"), 0, QStringLiteral("pdf")),
                                  [&](const QString& path) {
        // The arguments are positional: user password, owner password, key length in bits, then
        // "--" to end the encryption options before the input and output files.
        const auto out = TestEnv::run(QStringLiteral("qpdf"),
            {QStringLiteral("--encrypt"), encryptedPdfPassword(), QStringLiteral("owner-secret"),
             QStringLiteral("256"), QStringLiteral("--"), plain, path});
        return out.ok();
    });
}

QString damagedPdf()
{
    return TestEnv::cachedFixture(fixtureKey(QStringLiteral("damaged"), 0, QStringLiteral("pdf")),
                                  [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray bytes("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
        for (int i = 0; i < 64; ++i)
            bytes += "garbage that no cross-reference table ever points at\n";
        // A short write or an error (-1) differs from the full size and fails the fixture.
        return file.write(bytes) == bytes.size();
    });
}

QString runningHeaderText() { return QStringLiteral("Kalembrite Quarterly Review"); }
QString runningFooterPrefix() { return QStringLiteral("Page "); }

DocxProbe probeDocx(const QString& path)
{
    DocxProbe probe;
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("probe_docx.py")), {path});
    if (!out.ok()) {
        probe.error = QString::fromUtf8(out.standardError);
        return probe;
    }
    const QJsonObject root = QJsonDocument::fromJson(out.standardOutput).object();
    // Output that is not a JSON object parses to an empty one, so it also leaves opened false, but
    // with error empty.
    probe.opened = !root.isEmpty();
    for (const QJsonValue& value : root.value(QStringLiteral("paragraphs")).toArray())
        probe.paragraphs << value.toString();
    for (const QJsonValue& value : root.value(QStringLiteral("runs")).toArray()) {
        // A run is an array read by position: text, bold, italic, colour. A null colour becomes an
        // empty string.
        const QJsonArray run = value.toArray();
        probe.runs << ProbedRun{run.at(0).toString(), run.at(1).toBool(), run.at(2).toBool(),
                                run.at(3).toString()};
    }
    probe.pageBreaks = root.value(QStringLiteral("pageBreaks")).toInt();
    for (const QJsonValue& value : root.value(QStringLiteral("pictures")).toArray())
        probe.pictureBytes << qint64(value.toObject().value(QStringLiteral("bytes")).toDouble());
    for (const QJsonValue& value : root.value(QStringLiteral("sections")).toArray()) {
        const QJsonObject object = value.toObject();
        // A margin that is absent or not a number becomes -1, which keeps it apart from a real
        // margin of 0; width and height fall back to 0.
        probe.sections << Section{object.value(QStringLiteral("w")).toInt(),
                                  object.value(QStringLiteral("h")).toInt(),
                                  object.value(QStringLiteral("orient")).toString(),
                                  object.value(QStringLiteral("margin")).toInt(-1)};
    }
    return probe;
}

} // namespace WordFixtures
