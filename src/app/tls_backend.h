#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Chooses the TLS backend of the network layer through QT_TLS_BACKEND before
// the application object exists.
//
// An OpenSSL 3 shipped beside the executable is preferred; without one the
// system's own TLS is used. On Windows that is Schannel. On Linux the system's
// TLS library is OpenSSL itself (Qt's "openssl" backend loads the system
// libssl.so.3), so there the fallback is "openssl" too and a request for
// "openssl" without bundled libraries needs no change.

// What the rules decide for one set of inputs.
struct TlsBackendChoice {
    bool changed = false;     // QT_TLS_BACKEND is to be set to value
    QByteArray value;
    QString logLine;          // logged when not empty (the copy from
                              // KALEMBRITE_TLS_BACKEND is not logged)
};

// The system's own backend name: "schannel" on Windows, "openssl" elsewhere.
QByteArray systemTlsBackendName();

// The rules: a non-empty KALEMBRITE_TLS_BACKEND is copied; else exactly
// "openssl" without bundled libraries becomes the system backend; else an
// empty value becomes "openssl" with bundled libraries, the system backend
// without; anything else is left alone.
TlsBackendChoice chooseTlsBackend(const QByteArray& kalembriteBackend, const QByteArray& qtBackend,
                                  bool bundledOpenSslPresent, const QByteArray& systemBackend);

// The OpenSSL 3 library names looked for beside the executable, in order.
QStringList bundledOpenSslLibraryNames();

// Whether one of those libraries lies in the folder (false for an empty folder).
bool bundledOpenSslPresent(const QString& folder);

// The executable's folder, without needing an application object; empty when
// it cannot be found.
QString executableFolder();

// Applies the rules to the environment of this process.
void configureTlsBackend();

// Logs "[NetSsl] supportsSsl= ... backend= ... version= ..." at info level.
void logTlsCapability();
