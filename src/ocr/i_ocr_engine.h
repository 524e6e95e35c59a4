#pragma once

#include <QString>

#include "ocr/ocr_result.h"

namespace Varnethert {

// The OCR engine interface. One process-wide engine serves the whole run
// (ocrEngine()); requests may come from any thread.
class IOcrEngine {
public:
    virtual ~IOcrEngine() = default;

    // The engine's fixed, untranslated name.
    virtual QString name() = 0;

    // Whether recognition can run. When it cannot, *why (when why is not
    // null) says why in the current language; when it can, *why may carry a
    // hint. Cheap enough for the GUI thread; starts no long-lived process.
    virtual bool isAvailable(QString* why) = 0;

    // Recognises one image file; lang is an OCR language code ("ch", "en",
    // "chinese_cht", "japan", "korean"), empty meaning "ch".
    virtual OcrResult recognize(const QString& imagePath, const QString& lang) = 0;

    // Stops whatever the engine keeps running. Called once at exit.
    virtual void shutdown() = 0;

    // Ends the recognition in progress, if any, at once and from any thread
    // (a stop or a close): it fails with the stop's message, and its worker
    // ends with everything it started. The next request starts afresh.
    virtual void interrupt() = 0;
};

} // namespace Varnethert
