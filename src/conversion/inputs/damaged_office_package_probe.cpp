/*
 * Judges a file by its suffix first and its opening bytes second, so a file without a package
 * suffix is never opened. A file that cannot be opened or is empty counts as not damaged.
 */
#include "conversion/inputs/damaged_office_package_probe.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

constexpr qint64 kBytesLookedAt = 4096;

bool hasPackageName(const QString& path)
{
    // Only the part after the last dot counts: Report.XLSX matches, report.docx.txt does not.
    static const QStringList suffixes{QStringLiteral("docx"), QStringLiteral("docm"), QStringLiteral("dotx"),
                                      QStringLiteral("dotm"), QStringLiteral("xlsx"), QStringLiteral("xlsm"),
                                      QStringLiteral("xltx"), QStringLiteral("xltm"), QStringLiteral("pptx"),
                                      QStringLiteral("pptm"), QStringLiteral("ppsx"), QStringLiteral("potx")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

bool startsAsPackageOrCompoundFile(const QByteArray& head)
{
    // The second signature opens a ZIP archive that has no entries.
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")
        || head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

} // namespace

bool isDamagedOfficePackage(const QString& path)
{
    if (!hasPackageName(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kBytesLookedAt);
    if (head.isEmpty() || startsAsPackageOrCompoundFile(head))
        return false;
    // One zero byte among those read is enough to call the content binary.
    return head.contains('\0');
}
