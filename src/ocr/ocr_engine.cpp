#include "ocr/ocr_engine.h"

#include "ocr/unavailable_ocr_engine.h"

namespace Varnethert {

IOcrEngine& ocrEngine()
{
    static UnavailableOcrEngine engine;
    return engine;
}

} // namespace Varnethert
