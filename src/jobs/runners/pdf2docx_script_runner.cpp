/*
 * Converts a PDF by running a Python script as a child process and puts the result in place only
 * once the run has been judged good. The work is a chain of early returns: find interpreter and
 * script, check the input, stage the output, run the child, judge how it ended and what it wrote,
 * commit. The staging object is local, so a return before the commit leaves the placement undone.
 * The password travels as a script argument and is masked in the command line and the script
 * output that are logged.
 */
#include "jobs/runners/pdf2docx_script_runner.h"

#include "jobs/runners/pdf2docx_script_location.h"
#include "platform/files/staged_output_file.h"
#include "platform/process/child_run.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace Varnethert {

namespace {

constexpr int kStartMs = 15000;
const QString kMask = QStringLiteral("***");

QString translated(const char* text)
{
    return QCoreApplication::translate("Varnethert", text);
}

// Lets a failing step store its text and return false in one statement; with a null error the text
// is dropped.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// The script reads the paths by position, so their order is fixed. Without a password the list has
// three elements, with one it has five.
QStringList scriptArguments(const QString& script, const QString& inputPath, const QString& outputPath,
                            const QString& password)
{
    QStringList arguments{script, QDir::toNativeSeparators(inputPath), QDir::toNativeSeparators(outputPath)};
    if (!password.isEmpty())
        arguments << QStringLiteral("--password") << password;
    return arguments;
}

QString scriptOutput(const PlatformProcess::ChildOutcome& outcome, const QString& password)
{
    return maskSecret(QString::fromUtf8(outcome.standardOutput).trimmed(), password);
}

} // namespace

QString maskSecret(QString text, const QString& secret)
{
    // Replacing an empty string would make QString insert the mask around every character, hence
    // the guard. With secret "ab", "xabyab" becomes "x***y***".
    if (!secret.isEmpty())
        text.replace(secret, kMask);
    return text;
}

bool runPdf2docx(const QString& inputPath, const QString& outputPath, const QString& password, QString* error,
                 const std::function<bool()>& keepGoing)
{
    QString python;
    QString script;
    if (!isPdf2docxAvailable(&python, &script))
        return fail(error, translated(QT_TRANSLATE_NOOP(
                               "Varnethert", "未找到 PDF 增强转换脚本（tools/pdf2docx_convert.py）或 Python。")));
    if (!QFileInfo(inputPath).isFile())
        return fail(error, translated(QT_TRANSLATE_NOOP("Varnethert", "输入 PDF 不存在")));
    // The script writes beside the output under a hidden name, so that an
    // earlier file at the output path cannot pass for this run's result and
    // stays whole until the shared placement takes the finished document.
    StagedOutputFile staged(outputPath, QStringLiteral(".tmp.docx"));
    if (staged.path().isEmpty())
        return fail(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法覆盖已有文件：%1"))
                               .arg(QDir::toNativeSeparators(outputPath)));

    PlatformProcess::ChildCommand command;
    command.program = python;
    command.arguments = scriptArguments(script, inputPath, staged.path(), password);
    command.mergeChannels = true;
    qDebug().noquote() << "[PdfExternalDocx]" << python
                       << maskSecret(command.arguments.join(QLatin1Char(' ')), password);

    PlatformProcess::ChildLimits limits;
    limits.startMs = kStartMs;
    const PlatformProcess::ChildOutcome outcome = PlatformProcess::runChildInOwnGroup(command, limits, {}, keepGoing);
    // NotStarted also differs from Finished, so it has to be tested first to keep its own message
    // with the start error.
    if (outcome.end == PlatformProcess::ChildEnd::NotStarted)
        return fail(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法启动 Python：")) + outcome.startError);
    if (outcome.end != PlatformProcess::ChildEnd::Finished)
        return fail(error, translated(QT_TRANSLATE_NOOP("Varnethert", "PDF 增强转换超时或已取消")));

    const QString output = scriptOutput(outcome, password);
    if (!output.isEmpty())
        qDebug().noquote() << "[PdfExternalDocx] output:" << output;
    // size() is 0 for a missing file as well as an empty one, so a clean exit that left no
    // document still counts as a failure. The script's own words are preferred as the error text
    // when it printed something.
    if (!outcome.exitedCleanly() || QFileInfo(staged.path()).size() <= 0)
        return fail(error, output.isEmpty() ? translated(QT_TRANSLATE_NOOP("Varnethert", "pdf2docx 转换失败")) : output);
    if (!staged.commit())
        return fail(error, translated(QT_TRANSLATE_NOOP("Varnethert", "pdf2docx 转换失败")));

    qDebug().noquote() << "[PdfExternalDocx] OK:" << outputPath;
    return true;
}

} // namespace Varnethert
