#pragma once

#include "ocr/i_ocr_engine.h"

namespace Varnethert {

// The process-wide OCR engine, created on first use and destroyed at exit.
IOcrEngine& ocrEngine();

} // namespace Varnethert
