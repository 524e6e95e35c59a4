#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Paths and outside programs that tests rely on. ctest sets the environment
// (see cmake/KalembriteTesting.cmake); these helpers read it.
namespace TestEnv {

QString sourceDir();
QString buildDir();
QString binDir();      // where the Kalembrite executable and its files live
QString dataDir();     // tests/data
QString fixtureCache(); // shared between test programs, survives runs

// Debian's interpreter, which has python3-docx, python3-openpyxl and fitz.
QString python();

struct ProcessOutput {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    bool ok() const { return started && !timedOut && exitCode == 0; }
};

ProcessOutput run(const QString& program, const QStringList& arguments,
                  int timeoutMs = 120000, const QByteArray& input = {});

// Runs a python script (a file path) with Debian's interpreter.
ProcessOutput runPython(const QString& scriptPath, const QStringList& arguments,
                        int timeoutMs = 120000);

// Runs python source text given inline.
ProcessOutput runPythonCode(const QString& code, const QStringList& arguments = {},
                            int timeoutMs = 120000);

// Converts a file with LibreOffice headless into outDir, in a private profile
// so that several test programs may convert at once. Returns the output path,
// or an empty string on failure.
QString convertWithLibreOffice(const QString& inputPath, const QString& format,
                               const QString& outDir);

// Returns the path of a fixture file kept in the shared fixture cache under
// `key` (a file name such as "report-10pages.pdf"). When it is not there yet,
// `make` is called with a scratch path to write it to; the result is renamed
// into place only when `make` returns true, so test programs that run at the
// same time never see half-written fixtures. Returns empty on failure.
QString cachedFixture(const QString& key, const std::function<bool(const QString& path)>& make);

// A cached fixture that python source text writes to the path it gets as
// its first argument; the failure's output is logged.
QString cachedPythonFixture(const QString& key, const QString& code);

// Character-level similarity of two texts with all white space removed:
// 1 - edit distance / length of the longer text (1.0 for two empty texts).
double textSimilarity(const QString& a, const QString& b);

} // namespace TestEnv
