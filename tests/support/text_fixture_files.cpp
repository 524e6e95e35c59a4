/*
 * Runs the fixture scripts under tests/pdf to get a named PDF and the text that belongs to it. The
 * PDFs are cached under a key that hashes the script's content, while the texts come from a fresh
 * run on each call. Word fixtures take one step more: the script writes a DOCX and LibreOffice
 * converts it.
 */
#include "support/text_fixture_files.h"

#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace TextFixtures {

namespace {

QString script(const char* name)
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/pdf/") + QLatin1String(name);
}

// Scripts change while the tests evolve; the key follows their content.
QString versionedKey(const QString& name, const char* scriptName, const QString& suffix)
{
    QFile file(script(scriptName));
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The hash is written in hexadecimal, so a key looks like "text-NAME-1a2b3c.pdf". An edit
    // anywhere in a script renews all fixtures made from it.
    return QStringLiteral("text-%1-%2%3").arg(name).arg(qHash(content), 0, 16).arg(suffix);
}

} // namespace

QString geometryPdf(const QString& name)
{
    return TestEnv::cachedFixture(versionedKey(name, "text_fixtures.py", ".pdf"),
                                  [&](const QString& path) {
        const auto out = TestEnv::runPython(script("text_fixtures.py"), {name, path});
        if (!out.ok())
            qWarning("text_fixtures.py %s: %s", qPrintable(name), out.standardError.constData());
        // An empty file is refused here, because once cached it would be returned on every later
        // call.
        return out.ok() && QFileInfo(path).size() > 0;
    });
}

QString geometryText(const QString& name)
{
    // "--text" takes the place of the output path and the text is read from standard output as
    // UTF-8. A failed run gives an empty string.
    const auto out = TestEnv::runPython(script("text_fixtures.py"), {name, QStringLiteral("--text")});
    return out.ok() ? QString::fromUtf8(out.standardOutput) : QString();
}

QString wordPdf(const QString& name)
{
    return TestEnv::cachedFixture(versionedKey(name, "docx_fixtures.py", ".pdf"),
                                  [&](const QString& path) {
        QTemporaryDir dir;
        if (!dir.isValid())
            return false;
        // LibreOffice names its PDF after this file and puts it in the same temporary folder, from
        // where it is copied to the scratch path.
        const QString docx = dir.filePath(name + QStringLiteral(".docx"));
        const auto out = TestEnv::runPython(script("docx_fixtures.py"), {name, docx});
        if (!out.ok()) {
            qWarning("docx_fixtures.py %s: %s", qPrintable(name), out.standardError.constData());
            return false;
        }
        const QString pdf = TestEnv::convertWithLibreOffice(docx, QStringLiteral("pdf"), dir.path());
        if (pdf.isEmpty())
            return false;
        // QFile::copy fails when the destination exists.
        QFile::remove(path);
        return QFile::copy(pdf, path);
    });
}

QString wordText(const QString& name)
{
    const auto out = TestEnv::runPython(script("docx_fixtures.py"), {name, QStringLiteral("--text")});
    return out.ok() ? QString::fromUtf8(out.standardOutput) : QString();
}

} // namespace TextFixtures
