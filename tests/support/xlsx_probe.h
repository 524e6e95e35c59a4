#pragma once

#include <QJsonObject>
#include <QString>

// Reading a generated workbook back as a user's tool does: openpyxl through
// probe_xlsx.py (the JSON layout is documented there).
namespace XlsxProbe {

// {"sheets": [...]}, or an empty object when openpyxl cannot read the file.
QJsonObject read(const QString& path);

// The sheet named `name`, or an empty object.
QJsonObject sheet(const QJsonObject& book, const QString& name);

// True when `cell` (an entry of a sheet's "cells", possibly empty) holds
// `sourceText` as the converter should: the same text, or the same number,
// date or fraction when the text reads as one.
bool holds(const QJsonObject& cell, const QString& sourceText);

} // namespace XlsxProbe
