/*
 * Looks the text up in two contexts in turn, taking an unchanged result as untranslated.
 */
#include "app/tr_conv_error.h"

#include <QCoreApplication>

QString trConvError(const char* text)
{
    const QString translated = QCoreApplication::translate("ConvErrors", text);
    if (translated != QString::fromUtf8(text))
        return translated;
    return QCoreApplication::translate("Varnethert", text);
}
