#pragma once

#include <QIODevice>
#include <QString>

// A write-only device on a staging file (made when missing) for writers that stream
// into a QIODevice (QPdfWriter): the bytes go out through the system's own
// write, and the first one that fails, say on a full disk, is kept as its
// errno (also told to the thread's OutputPlacementRecord), so that a writer
// that ignores its device's errors cannot pass a short file as finished.
class OutputFileDevice : public QIODevice {
public:
    explicit OutputFileDevice(const QString& stagingPath);
    ~OutputFileDevice() override;

    // Opens the file for writing, emptying it, never through a link; false
    // with error() set when it cannot be opened.
    bool openForWriting();
    // Writes what is buffered and closes the file: 0 when every byte
    // reached it, else the errno of the first failure.
    int finish();
    int error() const { return m_error; }

    void close() override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool flushBuffer();
    void fail(int code);

    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    QByteArray m_buffer;
};
