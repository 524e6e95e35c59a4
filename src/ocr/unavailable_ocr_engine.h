#pragma once

#include "ocr/i_ocr_engine.h"

namespace Varnethert {

// The engine of a build without text recognition: never available, and
// every recognition fails with the same reason.
class UnavailableOcrEngine final : public IOcrEngine {
public:
    QString name() override;
    bool isAvailable(QString* why) override;
    OcrResult recognize(const QString& imagePath, const QString& lang) override;
    void shutdown() override;

    static QString reason();
};

} // namespace Varnethert
