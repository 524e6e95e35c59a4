#pragma once

#include <QJsonObject>
#include <QString>

// Reading a generated HTML page back with Python's HTML parser, as a
// browser would: {"pages": [{"attrs": {...}, "heading": "...",
// "paragraphs": ["...", ...]}, ...], "spans": [{attributes}, ...],
// "tags": [every tag name, sorted]}; empty when it cannot be read.
namespace HtmlProbe {

QJsonObject read(const QString& path);

} // namespace HtmlProbe
