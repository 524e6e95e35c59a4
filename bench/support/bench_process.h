#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// Helpers the benchmarks share: running outside programs, timing a child
// under /usr/bin/time -v, and making their PDF documents.
namespace BenchProcess {

QTextStream& out();

struct Measured {
    bool ok = false;
    double seconds = 0;
    double peakMb = 0;
};

// Runs the program to its end with its output swallowed; false (after
// printing the output) when it fails or does not end within timeoutMs.
bool runQuietly(const QString& program, const QStringList& arguments, int timeoutMs = 600000);

// LibreOffice's headless arguments in the private profile folder.
QStringList sofficeArguments(const QString& profile);

// Runs the command under /usr/bin/time -v and reads its wall time and
// maximum resident set size.
Measured timed(const QString& program, const QStringList& arguments);

// The fastest of three timed runs, with the peak memory of that run: at a
// tenth of a second a run, the machine's other work decides single figures.
Measured fastestOfThree(const QString& program, const QStringList& arguments);

// The PDF of a make_word_fixtures.py document kind of `pages` pages, written
// with python-docx and printed by LibreOffice into workDir (reused when it
// is there already); empty on failure.
QString makeWordPdf(const QString& workDir, const QString& kind, int pages);

} // namespace BenchProcess
