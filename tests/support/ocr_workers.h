#pragma once

#include <QByteArray>
#include <QString>

// Which worker the shared OCR engine starts: the installed one (tesseract)
// or the stand-in tests/ocr/fake_ocr_worker.py (its modes are documented
// there). Each call stops the running worker, so the next recognition
// starts the one chosen.
namespace OcrWorkers {

void useInstalled();
// The stand-in in `mode`; `lines` is the "lines" array of its successful
// replies (JSON).
void useFake(const QByteArray& mode, const QByteArray& lines = "[]");

} // namespace OcrWorkers
