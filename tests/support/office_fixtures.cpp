#include "support/office_fixtures.h"

#include "support/testing_env.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace OfficeFixtures {

namespace {

// Bump when make_office_fixtures.py changes what it writes.
const QString kVersion = QStringLiteral("v2");

QString supportScript(const QString& name)
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/support/") + name;
}

bool makeFixture(const QStringList& args)
{
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_office_fixtures.py")), args);
    if (!out.ok())
        qWarning("make_office_fixtures.py %s failed: %s", qPrintable(args.join(' ')), out.standardError.constData());
    return out.ok() && QFileInfo(args.value(1)).size() > 0;
}

QStringList stringList(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& v : array)
        list << v.toString();
    return list;
}

} // namespace

QString docx(int sections)
{
    return TestEnv::cachedFixture(QStringLiteral("office-%1-doc-%2.docx").arg(kVersion).arg(sections),
                                  [&](const QString& path) {
        return makeFixture({QStringLiteral("docx"), path, QString::number(sections)});
    });
}

QString xlsx()
{
    return TestEnv::cachedFixture(QStringLiteral("office-%1-book.xlsx").arg(kVersion), [](const QString& path) {
        return makeFixture({QStringLiteral("xlsx"), path});
    });
}

QString inheritedDeck()
{
    return TestEnv::cachedFixture(QStringLiteral("office-inherited-deck-v1.pptx"), [](const QString& path) {
        const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_inherited_deck.py")), {path});
        if (!out.ok())
            qWarning("make_inherited_deck.py failed: %s", out.standardError.constData());
        return out.ok();
    });
}

QString numberedListDocx()
{
    return TestEnv::cachedFixture(QStringLiteral("office-numbered-list-v2.docx"), [](const QString& path) {
        const auto out = TestEnv::runPython(supportScript(QStringLiteral("make_numbered_list.py")), {path});
        if (!out.ok())
            qWarning("make_numbered_list.py failed: %s", out.standardError.constData());
        return out.ok();
    });
}

QString pptx()
{
    return TestEnv::cachedFixture(QStringLiteral("office-%1-deck.pptx").arg(kVersion), [](const QString& path) {
        QTemporaryDir work;
        const QString fodp = work.filePath(QStringLiteral("deck.fodp"));
        if (!makeFixture({QStringLiteral("fodp"), fodp}))
            return false;
        const QString converted = TestEnv::convertWithLibreOffice(fodp, QStringLiteral("pptx"), work.path());
        return !converted.isEmpty() && QFile::copy(converted, path);
    });
}

Probe probe(const QString& path)
{
    Probe result;
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("probe_office.py")), {QStringLiteral("words"), path});
    if (!out.ok()) {
        result.error = QString::fromUtf8(out.standardError);
        return result;
    }
    const QJsonObject json = QJsonDocument::fromJson(out.standardOutput).object();
    result.opened = true;
    result.wellFormed = json.value(QLatin1String("wellformed")).toBool();
    result.words = stringList(json.value(QLatin1String("words")).toArray());
    const auto tablesOf = [&json](const char* key) {
        QList<Table> tables;
        for (const QJsonValue& table : json.value(QLatin1String(key)).toArray()) {
            Table rows;
            for (const QJsonValue& row : table.toArray())
                rows << stringList(row.toArray());
            tables << rows;
        }
        return tables;
    };
    result.tables = tablesOf("tables");
    result.cellTables = tablesOf("cellTables");
    return result;
}

double wordsKept(const QString& source, const QString& output, bool tablesLast)
{
    QStringList args{QStringLiteral("keep"), source, output};
    if (tablesLast)
        args << QStringLiteral("tables-last");
    const auto out = TestEnv::runPython(supportScript(QStringLiteral("probe_office.py")), args);
    if (!out.ok()) {
        qWarning("probe_office.py keep failed: %s", out.standardError.constData());
        return -1;
    }
    return out.standardOutput.trimmed().toDouble();
}

} // namespace OfficeFixtures
