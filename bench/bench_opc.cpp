// Office package speed and memory: a package of 200 parts of 1 MB each,
// written and read back through the package layer, beside zip and unzip of
// the same files. Every run goes through /usr/bin/time -v for its wall time
// and peak memory.
//
//   bench_opc [work folder]            the whole comparison (3 runs each, median)
//   bench_opc --write <dir> <package>  one write of the files in <dir>
//   bench_opc --read <package>         one read of every part

#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_reader.h"
#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Compares writing and reading an Office package with zip and unzip on the same generated files.
// The default mode makes the files and then times four shell commands, two of which call this
// program again with --write or --read, so each measured run is a fresh process with its own peak
// memory. Writes come before the matching reads, which use the archive left behind. The generator,
// the writer and the reader's size check all depend on the two constants here, so files made with
// another part size are made anew.
constexpr int kParts = 200;
constexpr int kPartSize = 1000 * 1000;

// Numbers start at 1 and are padded to three digits: index 0 gives image001.png and index 199
// gives image200.png.
QString partFile(const QString& dir, int i)
{
    return QStringLiteral("%1/image%2.png").arg(dir).arg(i + 1, 3, 10, QLatin1Char('0'));
}

// Picture-like bytes: smooth runs with noise, deflating to roughly 60 %.
void makeData(const QString& dir)
{
    QDir().mkpath(dir);
    // A fixed seed makes a full run produce the same bytes each time. It must not be zero, because
    // the shifts and XORs below would then yield zero for ever.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    std::vector<char> bytes(kPartSize);
    for (int i = 0; i < kParts; ++i) {
        const QString path = partFile(dir, i);
        // A file of the right size is kept, so later runs start measuring sooner. Only the size is
        // compared, not the content.
        if (QFileInfo(path).size() == kPartSize)
            continue;
        int level = 128;
        for (int k = 0; k < kPartSize; ++k) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            // The remainder is 0 to 6, so the level moves by -3 to 3 and stays within a byte: 254
            // with a step of 3 would be 257 and is held at 255.
            level = std::clamp(level + int(state % 7) - 3, 0, 255);
            // Two more random bits flip the lowest bits as noise, so a level of 130 with noise 3
            // is stored as 129.
            bytes[size_t(k)] = char(level ^ int((state >> 20) & 3));
        }
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), kPartSize) != kPartSize) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(2);
        }
    }
}

int writePackage(const QString& dir, const QString& package)
{
    // Declared before the writer, so it outlives it on every path, early returns included.
    const OpcLibrarySession session;
    if (!session.ok())
        return 1;
    int rc = 0;
    {
        OpcPackageWriter writer;
        QString error;
        if (!writer.open(package, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        opcContainer* c = writer.container;
        // Types registered by extension serve the parts created without one, such as the pictures
        // below. The main document passes its own type, since the entry for xml is the general
        // one.
        opcExtensionRegister(c, "rels", OoxmlNames::kCtRelationships);
        opcExtensionRegister(c, "xml", OoxmlNames::kCtXml);
        opcExtensionRegister(c, "png", OoxmlNames::kCtPng);
        writeCoreProperties(c, "PDF to DOCX", "Varneth");
        writeAppProperties(c, "Varneth");
        opcPart doc = opcPartCreate(c, "word/document.xml", OoxmlNames::kCtWordDocument, 0);
        // A null source makes this a relationship of the package itself, which is how a reader of
        // the format finds the main document.
        opcRelationAdd(c, nullptr, "rIdDoc", "word/document.xml", OoxmlNames::kRelOfficeDocument);
        // Files are read one at a time, as a converter renders one page at a time.
        for (int i = 0; i < kParts; ++i) {
            QFile f(partFile(dir, i));
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = f.readAll();
            // The name is kept in a variable because both the part and its relationship take a
            // pointer into it.
            const QByteArray name = QStringLiteral("word/media/image%1.png").arg(i + 1).toUtf8();
            opcPart part = opcPartCreate(c, name.constData(), nullptr, 0);
            if (!writePartBytes(c, part, bytes.constData(), uint32_t(bytes.size())))
                return 1;
            // Each picture needs its own id within the document part, here rIdImg1 to rIdImg200.
            // readPackage() finds the pictures through these relationships.
            opcRelationAdd(c, doc, QByteArray("rIdImg" + QByteArray::number(i + 1)).constData(), name.constData(),
                           OoxmlNames::kRelImage);
        }
        // A bare root element is enough, as the read pass follows the relationships and does not
        // parse this part.
        writePartBytes(c, doc, std::string("<w:document/>"));
        // The early returns above leave without this commit. A failed commit sets the return code,
        // and the block then ends the writer before the session.
        if (!writer.commit(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            rc = 1;
        }
    }
    return rc;
}

int readPackage(const QString& package)
{
    const OpcLibrarySession session;
    if (!session.ok())
        return 1;
    qint64 total = 0;
    {
        OpcPackageReader reader;
        QString error;
        if (!reader.open(package, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // Only relationships of the main document are followed, so the property parts and the
        // document itself stay out of the byte count.
        const QMap<QString, QString> rels = partRelationships(reader.container, QStringLiteral("word/document.xml"));
        for (const QString& target : rels)
            total += readPart(reader.container, target).size();
        reader.close();
    }
    // Expects 200 x 1000000 = 200000000 bytes, so a missing or shortened part fails the run. The
    // cast keeps the product in 64 bits should the constants grow.
    if (total != qint64(kParts) * kPartSize) {
        std::fprintf(stderr, "read %lld bytes\n", static_cast<long long>(total));
        return 1;
    }
    return 0;
}

// Peak memory is held in KiB, as time reports it, and is divided by 1024 for printing.
struct Measure {
    double seconds = 0;
    long peakKb = 0;
};

// Runs the command through a shell, so redirection works, and inside the work folder, so the
// relative name media resolves. The report of time arrives on standard error. A command that fails
// ends the whole benchmark, because a ratio with a missing figure would mean nothing.
Measure timed(const QString& workDir, const QString& shellCommand)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("/usr/bin/time"), {QStringLiteral("-v"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), shellCommand});
    p.waitForFinished(-1);
    const QString report = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s\n%s\n", qPrintable(shellCommand), qPrintable(report));
        std::exit(1);
    }
    Measure m;
    // The hour group is optional: 0:01.25 gives 1.25 seconds, and 1:02:03 gives 3600 + 120 + 3 =
    // 3723. A group that did not match is empty and converts to 0.
    const auto wall = QRegularExpression(QStringLiteral("Elapsed \\(wall clock\\) time.*: (?:(\\d+):)?(\\d+):([\\d.]+)")).match(report);
    m.seconds = wall.captured(1).toDouble() * 3600 + wall.captured(2).toDouble() * 60 + wall.captured(3).toDouble();
    m.peakKb = QRegularExpression(QStringLiteral("Maximum resident set size \\(kbytes\\): (\\d+)")).match(report).captured(1).toLong();
    return m;
}

// Sorts three runs by time and takes the middle one, so 2.1, 1.9 and 2.4 seconds give 2.1; the
// peak is the highest of the three. The optional first command runs untimed before each run. The
// write tests use it to delete the old archive, which zip would otherwise update instead of
// creating anew.
Measure median(const QString& workDir, const QString& command, const QString& before = {})
{
    std::vector<Measure> runs;
    for (int i = 0; i < 3; ++i) {
        if (!before.isEmpty())
            QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), before});
        runs.push_back(timed(workDir, command));
    }
    std::sort(runs.begin(), runs.end(), [](const Measure& a, const Measure& b) { return a.seconds < b.seconds; });
    Measure m = runs[1];
    for (const Measure& r : runs)
        m.peakKb = std::max(m.peakKb, r.peakKb);
    return m;
}

// Wraps a path in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'. The copy is needed because replace() edits
// in place.
QString quoted(const QString& s)
{
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The two child modes are tested first, since any other first argument is taken as the work
    // folder.
    if (args.size() == 4 && args[1] == QLatin1String("--write"))
        return writePackage(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("--read"))
        return readPackage(args[2]);

    const QString work = args.size() > 1 ? args[1] : QDir::tempPath() + QStringLiteral("/bench_opc");
    const QString data = work + QStringLiteral("/media");
    std::printf("preparing %d files of %d bytes in %s\n", kParts, kPartSize, qPrintable(data));
    makeData(data);

    const QString self = quoted(app.applicationFilePath());
    const QString ours = quoted(work + QStringLiteral("/ours.docx"));
    const QString theirs = quoted(work + QStringLiteral("/theirs.zip"));
    const Measure ourWrite = median(work, self + QStringLiteral(" --write media ") + ours, QStringLiteral("rm -f ") + ours);
    // Reads the package left by the last of the three writes, so this has to follow the write
    // test.
    const Measure ourRead = median(work, self + QStringLiteral(" --read ") + ours);
    const Measure zipWrite = median(work, QStringLiteral("zip -q -r -6 ") + theirs + QStringLiteral(" media"),
                                    QStringLiteral("rm -f ") + theirs);
    const Measure unzipRead = median(work, QStringLiteral("unzip -p ") + theirs + QStringLiteral(" > /dev/null"));

    std::printf("\n%-28s %10s %14s\n", "", "seconds", "peak MB");
    auto row = [](const char* name, const Measure& m) {
        std::printf("%-28s %10.2f %14.1f\n", name, m.seconds, double(m.peakKb) / 1024.0);
    };
    row("package write (ours)", ourWrite);
    row("zip -6 of the same files", zipWrite);
    row("package read (ours)", ourRead);
    row("unzip -p of the same files", unzipRead);
    // Each ratio is our time over that of the tool: 2.6 against 2.0 seconds gives 1.30, just
    // within the goal.
    std::printf("\nwrite time ratio %.2f (goal <= 1.30), read time ratio %.2f (goal <= 1.30), write peak %.1f MB (goal < 64)\n",
                ourWrite.seconds / zipWrite.seconds, ourRead.seconds / unzipRead.seconds, double(ourWrite.peakKb) / 1024.0);
    // Sizes stand beside the times because a faster write may simply have compressed less.
    std::printf("package sizes: ours %lld bytes, zip %lld bytes\n",
                static_cast<long long>(QFileInfo(work + QStringLiteral("/ours.docx")).size()),
                static_cast<long long>(QFileInfo(work + QStringLiteral("/theirs.zip")).size()));
    return 0;
}
