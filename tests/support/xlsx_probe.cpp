/*
 * Runs a Python script to get a workbook as JSON, then finds sheets in it and compares cells with
 * their source text. The expected value comes from the converter's own classifyCellValue, so a
 * wrong classification there is not noticed here.
 */
#include "support/xlsx_probe.h"

#include "export/cell_value_classification.h"
#include "ooxml/spreadsheet_sheet.h"
#include "support/testing_env.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtDebug>

namespace XlsxProbe {

QJsonObject read(const QString& path)
{
    const QString script = TestEnv::sourceDir() + QStringLiteral("/tests/support/probe_xlsx.py");
    const TestEnv::ProcessOutput out = TestEnv::runPython(script, {path});
    if (!out.ok()) {
        qWarning() << "probe_xlsx.py failed:" << out.standardError;
        return {};
    }
    return QJsonDocument::fromJson(out.standardOutput).object();
}

QJsonObject sheet(const QJsonObject& book, const QString& name)
{
    for (const QJsonValue& s : book.value(QStringLiteral("sheets")).toArray())
        if (s.toObject().value(QStringLiteral("name")).toString() == name)
            return s.toObject();
    return {};
}

bool holds(const QJsonObject& cell, const QString& sourceText)
{
    const QString value = cell.value(QStringLiteral("value")).toString();
    const Varnethert::CellValue expected = Varnethert::classifyCellValue(sourceText.toStdString());
    if (expected.kind == CellValueKind::Text)
        return sourceText.trimmed().isEmpty() ? cell.isEmpty() : value == sourceText;
    // Serials count from 1899-12-31 up to the 29 February 1900 that spreadsheets wrongly include,
    // and from a day earlier after it: 1 gives 1900-01-01, 61 gives 1900-03-01.
    if (expected.kind == CellValueKind::Date)
        return value == QDate(1899, 12, expected.value < 61 ? 31 : 30).addDays(qint64(expected.value)).toString(Qt::ISODate);
    bool ok = false;
    return value.toDouble(&ok) == expected.value && ok;
}

} // namespace XlsxProbe
