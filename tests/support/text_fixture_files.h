#pragma once

#include <QString>

// Page-text fixtures made at test time: exactly placed text written with
// fitz (tests/pdf/text_fixtures.py), and Word documents of known text
// converted to PDF by LibreOffice (tests/pdf/docx_fixtures.py).
namespace TextFixtures {

// Path of the fitz-made PDF `name` (a function of text_fixtures.py), kept in
// the shared fixture cache; empty on failure.
QString geometryPdf(const QString& name);

// The text of the fitz-made PDF `name` in reading order, one paragraph a
// line (for the fixtures that give it).
QString geometryText(const QString& name);

// Path of the LibreOffice-made PDF of the Word document `name`; empty on failure.
QString wordPdf(const QString& name);

// The body text of the Word document `name`, one paragraph a line.
QString wordText(const QString& name);

} // namespace TextFixtures
