#pragma once

#include <QString>

namespace Varnethert {

// Where the OCR worker, its interpreter and its model files are looked for.
// Environment values count only when set and not empty; paths are cleaned.

// KALEMBRITE_MODELS_DIR, else the executable's directory + "/models".
QString modelsDir();

// KALEMBRITE_OCR_MODELS, else modelsDir() + "/ocr".
QString ocrModelsDir();

// The detection model, recognition model and character dictionary.
struct OcrModelPaths {
    QString detection;
    QString recognition;
    QString dictionary;
    bool allExist() const;
};
OcrModelPaths ocrModelPaths();

// The absolute path of the first of "python", "python3" and "py" on the
// search path that answers "--version" within 5 s; empty when none does.
// Only absolute search-path entries are looked at, so nothing is ever taken
// from the current directory.
QString findPython();

// The absolute path of the worker script: KALEMBRITE_OCR_WORKER when set,
// else "paddle_ocr_worker.py" in the executable's directory or its "ocr"
// folder. Empty when there is none.
QString findOcrWorkerScript();

} // namespace Varnethert
