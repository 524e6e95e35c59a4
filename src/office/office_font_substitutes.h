#pragma once

#include <QFont>
#include <QTextCharFormat>

// Office documents name Windows fonts, "SimSun" above all, that a Linux
// machine rarely has. Maps the missing ones to installed fonts through Qt's
// font substitution, once per process: a Latin face first (its glyphs carry
// plain text mappings into a PDF, which the CJK faces' shared glyphs for
// spaces and digits do not), then a CJK face. Fonts that are installed keep
// their own glyphs. Needs the Gui application object. Safe from any thread.
void useInstalledFontsForOfficeDefaults();

// A font or format whose text is shaped without ligatures, so that a PDF
// reader gets "fi" back as two letters: Qt shapes without them once a font
// has any letter spacing, and this one is 1/64 of a device pixel.
QFont withoutLigatures(QFont font);
void setNoLigatures(QTextCharFormat& format);

// The CJK family the substitutions draw Chinese text with; empty when none
// is installed.
QString installedCjkFamily();
