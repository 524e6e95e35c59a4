/*
 * Chooses the soffice program to run and builds the environment for it. A path in the environment
 * variable settles the choice alone; otherwise an ordered list of candidates is walked and the
 * first existing file wins. The chosen path then feeds the environment, whose PATH begins with
 * that program's folder. Nothing is cached, so each call looks at the disk and the process
 * environment again.
 */
#include "jobs/runners/soffice_location.h"

#include "jobs/runners/program_paths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Varnethert {

namespace {

// The order is the priority: copies below the application folder, then copies higher up the tree,
// then system installations. With the application in /opt/app/bin, "/../../LibreOffice" is cleaned
// to /opt/LibreOffice.
QStringList sofficeCandidates()
{
    const QString dir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    // The console launcher comes first: it waits for the conversion to end.
    return {
        dir + QStringLiteral("/LibreOffice/program/soffice.com"),
        dir + QStringLiteral("/LibreOffice/program/soffice.exe"),
        dir + QStringLiteral("/lo/program/soffice.com"),
        dir + QStringLiteral("/lo/program/soffice.exe"),
        cleanAbsolutePath(dir + QStringLiteral("/../../LibreOffice/program/soffice.exe")),
        cleanAbsolutePath(dir + QStringLiteral("/../../lo/program/soffice.exe")),
        cleanAbsolutePath(dir + QStringLiteral("/../../../Kalembrite/LibreOffice/program/soffice.exe")),
        QStringLiteral("C:/Program Files/LibreOffice/program/soffice.com"),
        QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe"),
        QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.com"),
        QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.exe"),
    };
#else
    return {
        dir + QStringLiteral("/LibreOffice/program/soffice"),
        dir + QStringLiteral("/lo/program/soffice"),
        cleanAbsolutePath(dir + QStringLiteral("/../../LibreOffice/program/soffice")),
        cleanAbsolutePath(dir + QStringLiteral("/../../lo/program/soffice")),
        cleanAbsolutePath(dir + QStringLiteral("/../../../Kalembrite/LibreOffice/program/soffice")),
        QStringLiteral("/usr/bin/soffice"),
        QStringLiteral("/usr/lib/libreoffice/program/soffice"),
    };
#endif
}

QString searchPathFor(const QString& sofficeFolder)
{
#ifdef Q_OS_WIN
    QString folder = QDir::toNativeSeparators(sofficeFolder);
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return QStringList{folder, QStringLiteral("C:\\Windows\\System32"), QStringLiteral("C:\\Windows"),
                       QStringLiteral("C:\\Windows\\System32\\Wbem"),
                       QStringLiteral("C:\\Windows\\System32\\WindowsPowerShell\\v1.0")}
        .join(QLatin1Char(';'));
#else
    QString folder = sofficeFolder;
    // The size test keeps the root folder "/" from shrinking to an empty PATH entry, which would
    // mean the current folder. "/opt/lo/program//" becomes "/opt/lo/program".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QStringList{folder, QStringLiteral("/usr/bin"), QStringLiteral("/bin")}.join(QLatin1Char(':'));
#endif
}

} // namespace

QString findSoffice()
{
    // A path the user set decides: when it names no program, LibreOffice
    // counts as absent rather than some other copy being run in its place.
    const QString fromEnvironment = qEnvironmentVariable("KALEMBRITE_SOFFICE");
    // A variable that is unset and one set to an empty string look alike here; both lead to the
    // candidate search.
    if (fromEnvironment.isEmpty())
        return firstExistingFile(sofficeCandidates());
    if (isExistingFile(fromEnvironment))
        return fromEnvironment;
    qWarning().noquote() << "[LibreOffice] KALEMBRITE_SOFFICE names no program, LibreOffice not used:"
                         << fromEnvironment;
    return {};
}

QProcessEnvironment sofficeEnvironment(const QString& sofficePath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // insert() overwrites the inherited PATH and leaves the other variables as they are. For
    // /opt/lo/program/soffice outside Windows the value is "/opt/lo/program:/usr/bin:/bin".
    environment.insert(QStringLiteral("PATH"), searchPathFor(QFileInfo(sofficePath).absolutePath()));
    return environment;
}

} // namespace Varnethert
