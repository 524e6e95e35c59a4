/*
 * Answers the OCR interface without recognising anything: the availability check and a recognition
 * both fetch their message from one translated string, so the two cannot differ.
 */
#include "ocr/unavailable_ocr_engine.h"

#include <QCoreApplication>

namespace Varnethert {

QString UnavailableOcrEngine::reason()
{
    return QCoreApplication::translate("Varnethert", "此版本尚未提供文字识别（OCR）功能");
}

QString UnavailableOcrEngine::name()
{
    return QStringLiteral("OCR");
}

bool UnavailableOcrEngine::isAvailable(QString* why)
{
    if (why)
        *why = reason();
    return false;
}

OcrResult UnavailableOcrEngine::recognize(const QString& imagePath, const QString& lang)
{
    // Only error is set; the image is never opened.
    OcrResult result;
    result.error = reason();
    return result;
}

void UnavailableOcrEngine::shutdown()
{
}

} // namespace Varnethert
