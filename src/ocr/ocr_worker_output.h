#pragma once

#include <QByteArray>

#include <optional>

namespace Varnethert {

// What the OCR worker has written so far: its standard output cut into whole
// lines, and the latest few kilobytes of its standard error. A reply is taken
// only once its line feed has arrived, however the pipe splits it.
class OcrWorkerOutput {
public:
    static constexpr int kStderrTailBytes = 8192;

    void appendStdout(const QByteArray& bytes);
    void appendStderr(const QByteArray& bytes);

    // The next whole line without its line feed (and a carriage return
    // before it), if one has arrived.
    std::optional<QByteArray> takeLine();
    // What is left of an unfinished last line (for a worker that ended).
    QByteArray takePartial();
    // Drops every line received so far: nothing that came before a request
    // can be taken for its reply.
    void discardStdout();

    // The end of standard error, at most kStderrTailBytes.
    const QByteArray& stderrTail() const { return m_stderr; }
    void clear();

private:
    QByteArray m_stdout;
    QByteArray m_stderr;
};

} // namespace Varnethert
