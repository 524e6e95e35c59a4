/*
 * Runs one Python script for image work and turns its answers into Qt values. Each function names
 * a mode as the first argument (make, probe or psnr) and appends its file arguments. The two
 * reading modes get back a JSON object whose keys are file paths, so results are looked up by path
 * and not by position. The single-file overloads wrap their input in a list and call the list
 * versions.
 */
#include "support/image_fixtures.h"

#include "support/testing_env.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace ImageFixtures {

namespace {

QString script()
{
    return TestEnv::sourceDir() + QStringLiteral("/tests/support/image_fixtures.py");
}

} // namespace

bool make(const QList<Fixture>& fixtures)
{
    QStringList arguments{QStringLiteral("make")};
    for (const Fixture& fixture : fixtures)
        arguments << fixture.kind << fixture.path << QString::number(fixture.width) << QString::number(fixture.height);
    // The script gets one flat argument list, so each fixture must add exactly four values in this
    // order: kind, path, width, height.
    const TestEnv::ProcessOutput made = TestEnv::runPython(script(), arguments);
    if (!made.ok())
        qWarning().noquote() << "image fixtures failed:" << made.standardError;
    return made.ok();
}

bool make(const QString& kind, const QString& path, int width, int height)
{
    return make(QList<Fixture>{{kind, path, width, height}});
}

QHash<QString, QJsonObject> probe(const QStringList& paths)
{
    QHash<QString, QJsonObject> probed;
    const TestEnv::ProcessOutput out = TestEnv::runPython(script(), QStringList{QStringLiteral("probe")} + paths);
    if (!out.ok()) {
        qWarning().noquote() << "image probe failed:" << out.standardError;
        return probed;
    }
    const QJsonObject all = QJsonDocument::fromJson(out.standardOutput).object();
    for (auto it = all.begin(); it != all.end(); ++it)
        probed.insert(it.key(), it.value().toObject());
    return probed;
}

QJsonObject probe(const QString& path)
{
    // The key has to be the same string as the path passed in; a failed run gives an empty object.
    return probe(QStringList{path}).value(path);
}

QHash<QString, double> psnr(const QList<QPair<QString, QString>>& referenceAndOutput)
{
    QStringList arguments{QStringLiteral("psnr")};
    for (const auto& pair : referenceAndOutput)
        arguments << pair.first << pair.second;
    QHash<QString, double> values;
    const TestEnv::ProcessOutput out = TestEnv::runPython(script(), arguments);
    if (!out.ok()) {
        qWarning().noquote() << "image psnr failed:" << out.standardError;
        return values;
    }
    const QJsonObject all = QJsonDocument::fromJson(out.standardOutput).object();
    for (auto it = all.begin(); it != all.end(); ++it)
        values.insert(it.key(), it.value().toDouble());
    return values;
}

double psnr(const QString& reference, const QString& output)
{
    // A failed run leaves the hash empty, so it also reads as -1 here.
    return psnr({{reference, output}}).value(output, -1);
}

// An unknown corner name, or a probe without pixels, gives an empty list.
QList<int> pixel(const QJsonObject& probed, const char* where)
{
    QList<int> channels;
    const QJsonArray values =
        probed.value(QStringLiteral("pixels")).toObject().value(QLatin1String(where)).toArray();
    for (const QJsonValue& value : values)
        channels.append(value.toInt());
    return channels;
}

} // namespace ImageFixtures
