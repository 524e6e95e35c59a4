#pragma once

#include <QString>
#include <QStringList>

namespace Varnethert {

// Path helpers for finding outside programs and their files.

// True when `path` is not empty and names an existing file.
bool isExistingFile(const QString& path);

// The first of `candidates` that is an existing file; empty when none is.
QString firstExistingFile(const QStringList& candidates);

// `path` made absolute, with "." and ".." resolved.
QString cleanAbsolutePath(const QString& path);

} // namespace Varnethert
