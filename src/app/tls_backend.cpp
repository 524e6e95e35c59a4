/*
 * Settles which TLS backend Qt loads by setting an environment variable. configureTlsBackend
 * collects the inputs, chooseTlsBackend applies the rules to them without touching the
 * environment, and the outcome is then written and logged. This has to happen before the first use
 * of QSslSocket, because Qt picks its backend then; logTlsCapability makes such a use and so
 * belongs after it.
 */
#include "app/tls_backend.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSslSocket>

QByteArray systemTlsBackendName()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("schannel");
#else
    return QByteArrayLiteral("openssl");
#endif
}

TlsBackendChoice chooseTlsBackend(const QByteArray& kalembriteBackend, const QByteArray& qtBackend,
                                  bool bundledOpenSslPresent, const QByteArray& systemBackend)
{
    TlsBackendChoice choice;
    if (!kalembriteBackend.isEmpty()) {
        choice.changed = true;
        choice.value = kalembriteBackend;
        return choice;
    }
    if (qtBackend == "openssl" && !bundledOpenSslPresent) {
        // With "openssl" requested and "schannel" as system backend the value is switched; where
        // the system backend is "openssl" too, changed stays false and nothing is logged.
        if (systemBackend != qtBackend) {
            choice.changed = true;
            choice.value = systemBackend;
            choice.logLine = QStringLiteral(
                "[NetSsl] QT_TLS_BACKEND=openssl but no OpenSSL DLLs; switched to Schannel");
        }
        return choice;
    }
    if (qtBackend.isEmpty()) {
        choice.changed = true;
        choice.value = bundledOpenSslPresent ? QByteArrayLiteral("openssl") : systemBackend;
        // As the debug stream writes a byte string: QT_TLS_BACKEND = "openssl"
        choice.logLine = QStringLiteral("[NetSsl] QT_TLS_BACKEND = \"%1\"")
                             .arg(QString::fromLatin1(choice.value));
    }
    // An existing non-empty value that no rule replaced arrives here with changed still false.
    return choice;
}

QStringList bundledOpenSslLibraryNames()
{
    return {QStringLiteral("libssl-3-x64.dll"), QStringLiteral("libssl-3.dll"),
            QStringLiteral("libcrypto-3-x64.dll"), QStringLiteral("libcrypto-3.dll"),
            QStringLiteral("libssl.so.3"), QStringLiteral("libcrypto.so.3")};
}

bool bundledOpenSslPresent(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QDir dir(folder);
    // One name found is enough, so the order only affects how soon the search ends.
    for (const QString& name : bundledOpenSslLibraryNames()) {
        if (QFileInfo::exists(dir.filePath(name)))
            return true;
    }
    return false;
}

QString executableFolder()
{
#ifdef Q_OS_LINUX
    // Linux keeps this link pointing at the running program, so neither argv nor an application
    // object is needed.
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (executable.isEmpty())
        return QString();
    return QDir::fromNativeSeparators(QFileInfo(executable).absolutePath());
#else
    return QString();
#endif
}

void configureTlsBackend()
{
    const TlsBackendChoice choice = chooseTlsBackend(
        qgetenv("KALEMBRITE_TLS_BACKEND"), qgetenv("QT_TLS_BACKEND"),
        qEnvironmentVariableIsEmpty("KALEMBRITE_TLS_BACKEND")
            && bundledOpenSslPresent(executableFolder()),
        systemTlsBackendName());
    if (choice.changed)
        qputenv("QT_TLS_BACKEND", choice.value);
    if (!choice.logLine.isEmpty())
        qInfo().noquote() << choice.logLine;
}

void logTlsCapability()
{
    qInfo() << "[NetSsl] supportsSsl=" << QSslSocket::supportsSsl()
            << "backend=" << QSslSocket::activeBackend()
            << "version=" << QSslSocket::sslLibraryVersionString();
}
