#pragma once

#include <QString>

// True when the file at `path` is named as a Word, Excel or PowerPoint
// package (.docx, .xlsx, .pptx and their macro and template forms) but is
// neither a ZIP package nor a compound file, and its first bytes are binary:
// a damaged file that LibreOffice would otherwise print as text. A text file
// under such a name (a web page saved as .xlsx) is not judged here.
bool isDamagedOfficePackage(const QString& path);
