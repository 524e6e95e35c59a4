/*
 * Keeps the single engine in a function-local static, so concurrent first calls construct it once.
 */
#include "ocr/ocr_engine.h"

#include "ocr/paddle_ocr_engine.h"

namespace Varnethert {

IOcrEngine& ocrEngine()
{
    static PaddleOcrEngine engine;
    return engine;
}

} // namespace Varnethert
