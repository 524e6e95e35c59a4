/*
 * Tries two UTF-8 locale names and stops at the first one setlocale accepts.
 */
#include "app/process_locale.h"

#include <clocale>
#include <initializer_list>

const char* setUtf8ProcessLocale()
{
    for (const char* name : {".UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name))
            return name;
    }
    return nullptr;
}
