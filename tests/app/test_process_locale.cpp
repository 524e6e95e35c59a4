/*
 * Checks that setUtf8ProcessLocale switches the process to a UTF-8 locale and returns the name
 * that was accepted.
 */
#include <QtTest>

#include <clocale>
#include <langinfo.h>

#include "app/process_locale.h"

class TestProcessLocale : public QObject {
    Q_OBJECT
private slots:
    void localeBecomesUtf8()
    {
        // Starts from plain C, so a UTF-8 result cannot be inherited from the environment.
        std::setlocale(LC_ALL, "C");
        const char* accepted = setUtf8ProcessLocale();
        QVERIFY(accepted);
        // glibc knows no ".UTF-8"; the fallback is taken there.
        QCOMPARE(QByteArray(accepted), QByteArray("C.UTF-8"));
        // Reads the encoding from the active locale, not from the returned name.
        QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
        QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), QByteArray("C.UTF-8"));
    }
};

QTEST_GUILESS_MAIN(TestProcessLocale)
#include "test_process_locale.moc"
