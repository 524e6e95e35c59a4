#pragma once

#include <QString>

// True when the file at `path` is an Office Open XML document saved with an
// opening password: Word, Excel and PowerPoint then store the package
// encrypted inside an OLE compound file, as the stream "EncryptedPackage".
// Reads the compound file's header and its directory only.
bool isPasswordProtectedOfficeFile(const QString& path);
