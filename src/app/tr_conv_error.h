#pragma once

#include <QString>

// The current-language form of an engine's Chinese error text (UTF-8): its
// translation in the context "ConvErrors", else in "Varnethert", else the text
// itself. Wrap the literal as trConvError(QT_TRANSLATE_NOOP("ConvErrors", "..."))
// so that it is collected for the catalogues. Safe from any thread.
QString trConvError(const char* text);
