#pragma once

#include <QString>

// Moves the file at `path` into the desktop's trash (QFile::moveToTrash),
// from where the user can restore it. False, with the file where it was,
// when there is no trash for it: none can be made in the data folder or on
// the file's own file system. *whereInTrash gets the trashed file's path.
bool moveToDesktopTrash(const QString& path, QString* whereInTrash = nullptr);
