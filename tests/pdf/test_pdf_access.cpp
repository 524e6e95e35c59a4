// Opening PDF files: error texts, passwords, the lock.

#include "pdf/pdf_access.h"
#include "support/pdf_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// initTestCase writes one plain document and its encrypted copies into dir_, and the tests open
// them by name. The directory and its files go away with the test object.
class TestPdfAccess : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Full path of the unencrypted two-page document. The encrypted copies are made from it and
    // later tests read it again, so no test may change it.
    QString plain_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // Returns the full path, or an empty string if the file cannot be created. The QFile closes on
    // return, so the bytes are written out before the caller opens the path.
    QString writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return file.fileName();
    }

private slots:
    // The plain file has to exist before the calls to encrypt, which read it. They take the user
    // password, the owner password and the key length. At 128 bits the extra option chooses
    // between AES and RC4.
    void initTestCase()
    {
        FPDF_InitLibrary();
        plain_ = path("plain.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(2), plain_));
        QVERIFY(PdfFixtures::encrypt(plain_, path("user.pdf"), "secret", "boss", 256));
        // An empty user password lets the file open without one, although an owner password is
        // set.
        QVERIFY(PdfFixtures::encrypt(plain_, path("owner-only.pdf"), "", "boss", 128, {"--use-aes=y"}));
        QVERIFY(PdfFixtures::encrypt(plain_, path("rc4.pdf"), "secret", "boss", 128, {"--use-aes=n"}));
        QVERIFY(PdfFixtures::encrypt(plain_, path("utf8-aes256.pdf"), "密码Pässwort", "boss", 256));
        QVERIFY(PdfFixtures::encrypt(plain_, path("latin-rc4.pdf"), "Pässwort", "boss", 128, {"--use-aes=n"}));
    }
    void cleanupTestCase() { FPDF_DestroyLibrary(); }

    void opensWithTheRightPassword_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("opens");
        // A default QByteArray is null, and the test turns that into a null pointer, meaning that
        // no password was given.
        QTest::newRow("plain, no password") << "plain.pdf" << QByteArray() << true;
        QTest::newRow("plain, any password") << "plain.pdf" << QByteArray("whatever") << true;
        QTest::newRow("AES-256 user password") << "user.pdf" << QByteArray("secret") << true;
        // Either of the two passwords opens the file.
        QTest::newRow("AES-256 owner password") << "user.pdf" << QByteArray("boss") << true;
        QTest::newRow("AES-256 no password") << "user.pdf" << QByteArray() << false;
        QTest::newRow("AES-256 wrong password") << "user.pdf" << QByteArray("Secret") << false;
        QTest::newRow("owner-only, no password") << "owner-only.pdf" << QByteArray() << true;
        QTest::newRow("owner-only, owner password") << "owner-only.pdf" << QByteArray("boss") << true;
        // A wrong password is an error even though the same file opens when none is given.
        QTest::newRow("owner-only, wrong password") << "owner-only.pdf" << QByteArray("nope") << false;
        QTest::newRow("RC4 user password") << "rc4.pdf" << QByteArray("secret") << true;
        QTest::newRow("RC4 wrong password") << "rc4.pdf" << QByteArray("secreT") << false;
        QTest::newRow("UTF-8 password, AES-256") << "utf8-aes256.pdf" << QString("密码Pässwort").toUtf8() << true;
        // The caller passes UTF-8 for RC4 files as well as for AES-256 ones and does not have to
        // choose an encoding by cipher.
        QTest::newRow("UTF-8 password, RC4") << "latin-rc4.pdf" << QString("Pässwort").toUtf8() << true;
    }
    void opensWithTheRightPassword()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, password);
        QFETCH(bool, opens);
        // The lock is held until the document is closed and the error code is read.
        // FPDF_GetLastError describes the latest call, so another thread working in between could
        // change the answer.
        QMutexLocker lock(&pdfiumMutex());
        // The buffer is declared outside the branch that uses the document, so it outlives the
        // FPDF_CloseDocument call.
        QByteArray buffer;
        QString error;
        FPDF_DOCUMENT doc = loadPdfDocument(path(file), password.isNull() ? nullptr : password.constData(), &buffer,
                                            &error);
        QCOMPARE(doc != nullptr, opens);
        if (doc) {
            QCOMPARE(FPDF_GetPageCount(doc), 2);
            QVERIFY(error.isEmpty());
            FPDF_CloseDocument(doc);
        } else {
            QCOMPARE(FPDF_GetLastError(), (FPDF_DWORD)FPDF_ERR_PASSWORD);
            QCOMPARE(error, QString("PDF 已加密，请输入正确密码"));
        }
    }

    // The rows write their own files and carry full paths. This works because Qt Test calls a
    // _data function after initTestCase.
    void reportsWhyAFileDoesNotOpen_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << path("nothing-here.pdf") << "文件不存在：" + path("nothing-here.pdf");
        QTest::newRow("empty") << writeBytes("empty.pdf", {}) << "文件为空或读取失败";
        QTest::newRow("not a PDF") << writeBytes("text.pdf", "just some words, no PDF at all\n")
                                   << "不是有效的 PDF，或文件已损坏";
        QTest::newRow("header only") << writeBytes("header.pdf", "%PDF-1.7\n%%EOF\n") << "不是有效的 PDF，或文件已损坏";
        // The trailer names a security handler that does not exist, and the rest is a plain
        // one-page document. The row keeps the refusal over security settings apart from the
        // message for damaged files.
        QTest::newRow("unknown security handler")
            << writeBytes("lock.pdf", "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                      "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                                      "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] >> endobj\n"
                                      "4 0 obj << /Filter /FancyLock /V 9 /R 9 >> endobj\n"
                                      "trailer << /Root 1 0 R /Encrypt 4 0 R /ID [<01><01>] >>\n%%EOF\n")
            << "PDF 安全设置不允许打开";
        QTest::newRow("binary noise") << writeBytes("noise.pdf", QByteArray(4096, '\xA7'))
                                      << "不是有效的 PDF，或文件已损坏";
    }
    void reportsWhyAFileDoesNotOpen()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QMutexLocker lock(&pdfiumMutex());
        QByteArray buffer;
        QString error;
        QVERIFY(!loadPdfDocument(file, nullptr, &buffer, &error));
        QCOMPARE(error, expected);
    }

    void unreadableFileNamesTheReason()
    {
        // Root is not bound by permission bits, so the file would open and the check below could
        // not hold.
        if (geteuid() == 0)
            QSKIP("root reads every file");
        const QString file = writeBytes("locked.pdf", "%PDF-1.4\n");
        // Empty permissions take away read access from everyone, the owner included.
        QFile::setPermissions(file, QFileDevice::Permissions());
        QByteArray buffer;
        QString error;
        QVERIFY(!loadPdfDocument(file, nullptr, &buffer, &error));
        // The text after the prefix gives the reason and is left open here, so the test does not
        // depend on its wording.
        QVERIFY(error.startsWith("无法读取文件："));
    }

    // The buffer is required, and leaving it out has its own error text. The error string is
    // optional: the second call must fail on the wrong password without writing to it.
    void needsABufferAndToleratesNoErrorText()
    {
        QString error;
        QVERIFY(!loadPdfDocument(plain_, nullptr, nullptr, &error));
        QCOMPARE(error, QString("内部错误：缺少缓冲区"));
        QByteArray buffer;
        QVERIFY(!loadPdfDocument(path("user.pdf"), "wrong", &buffer, nullptr));
    }

    void damagedFileIsRepaired()
    {
        // A document whose cross-reference table is gone still opens, as
        // readers repair it from the objects themselves.
        QFile file(plain_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        const int xref = bytes.lastIndexOf("xref");
        QVERIFY(xref > 0);
        const QString broken = writeBytes("no-xref.pdf", bytes.left(xref));
        QMutexLocker lock(&pdfiumMutex());
        QByteArray buffer;
        FPDF_DOCUMENT doc = loadPdfDocument(broken, nullptr, &buffer, nullptr);
        QVERIFY(doc);
        QCOMPARE(FPDF_GetPageCount(doc), 2);
        FPDF_CloseDocument(doc);
    }

    // FPDF_LoadMemDocument takes a pointer and a length from the caller. The bytes therefore have
    // to stay unchanged and alive until FPDF_CloseDocument.
    void documentReadsTheCallersBytesInPlace()
    {
        QFile file(plain_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        FPDF_DOCUMENT doc = FPDF_LoadMemDocument(bytes.constData(), int(bytes.size()), nullptr);
        QVERIFY(doc);
        // The pages are read from the caller's buffer only when asked for.
        FPDF_PAGE page = FPDF_LoadPage(doc, 1);
        QVERIFY(page);
        QCOMPARE(FPDF_GetPageWidthF(page), 612.0f);
        // The page is closed before the document it belongs to.
        FPDF_ClosePage(page);
        // Page indices start at 0, so with two pages index 2 is just past the end. It gives null,
        // as a negative index does.
        QVERIFY(!FPDF_LoadPage(doc, 2));
        QVERIFY(!FPDF_LoadPage(doc, -1));
        FPDF_CloseDocument(doc);
        // A missing buffer and an empty one are told apart: null data reports a file error, and
        // zero length reports a format error.
        QVERIFY(!FPDF_LoadMemDocument(nullptr, 10, nullptr));
        QCOMPARE(FPDF_GetLastError(), (FPDF_DWORD)FPDF_ERR_FILE);
        QVERIFY(!FPDF_LoadMemDocument(bytes.constData(), 0, nullptr));
        QCOMPARE(FPDF_GetLastError(), (FPDF_DWORD)FPDF_ERR_FORMAT);
    }

    void lockIsOneRecursiveMutex()
    {
        // Each call has to return the same object, or two callers would lock different mutexes and
        // not exclude each other.
        QCOMPARE(&pdfiumMutex(), &pdfiumMutex());
        QMutexLocker outer(&pdfiumMutex());
        // This thread already holds the lock, so tryLock succeeds only on a recursive mutex. Code
        // that holds the lock may thus call a function that takes it again.
        QVERIFY(pdfiumMutex().tryLock());
        // A recursive mutex needs one unlock for each lock. This one pairs with tryLock, and outer
        // gives back its own at the end of the scope.
        pdfiumMutex().unlock();
    }
};

QTEST_GUILESS_MAIN(TestPdfAccess)
#include "test_pdf_access.moc"
