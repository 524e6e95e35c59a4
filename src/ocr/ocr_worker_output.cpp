/*
 * Gathers the worker's two output streams as bytes and hands standard output on line by line,
 * while standard error keeps only its end.
 */
#include "ocr/ocr_worker_output.h"

namespace Varnethert {

void OcrWorkerOutput::appendStdout(const QByteArray& bytes)
{
    m_stdout += bytes;
}

void OcrWorkerOutput::appendStderr(const QByteArray& bytes)
{
    m_stderr += bytes;
    // With 8000 bytes held and 500 added, the oldest 308 go.
    if (m_stderr.size() > kStderrTailBytes)
        m_stderr.remove(0, m_stderr.size() - kStderrTailBytes);
}

std::optional<QByteArray> OcrWorkerOutput::takeLine()
{
    const qsizetype end = m_stdout.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    QByteArray line = m_stdout.left(end);
    m_stdout.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The swap leaves the buffer empty, so the bytes are handed out once.
QByteArray OcrWorkerOutput::takePartial()
{
    QByteArray rest;
    rest.swap(m_stdout);
    return rest;
}

void OcrWorkerOutput::discardStdout()
{
    m_stdout.clear();
}

void OcrWorkerOutput::clear()
{
    m_stdout.clear();
    m_stderr.clear();
}

} // namespace Varnethert
