/*
 * Chooses the OCR worker script through environment variables, which are set for the whole process
 * and stay until changed.
 */
#include "support/ocr_workers.h"

#include "ocr/ocr_engine.h"
#include "support/testing_env.h"

#include <QFile>

namespace OcrWorkers {

namespace {

void use(const QString& script)
{
    // The shutdown is needed because a process already running keeps the script and environment it
    // started with.
    Varnethert::ocrEngine().shutdown();
    qputenv("KALEMBRITE_OCR_WORKER", QFile::encodeName(script));
}

} // namespace

void useInstalled()
{
    use(TestEnv::binDir() + QStringLiteral("/ocr/paddle_ocr_worker.py"));
}

void useFake(const QByteArray& mode, const QByteArray& lines)
{
    use(TestEnv::sourceDir() + QStringLiteral("/tests/ocr/fake_ocr_worker.py"));
    qputenv("FAKE_OCR_MODE", mode);
    qputenv("FAKE_OCR_LINES", lines);
    // A log path left by an earlier test would otherwise carry over.
    qunsetenv("FAKE_OCR_LOG");
}

} // namespace OcrWorkers
