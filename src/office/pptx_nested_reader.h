#pragma once

#include <QStringView>

#include <initializer_list>
#include <memory>

// Feeds an end element to `reader`, a reader fed from just inside one
// element, and lets the reader go at the end of that element (any name of
// `closing`). False when there is no reader: the element is the caller's.
template <typename Reader>
bool endInNestedReader(std::unique_ptr<Reader>& reader, QStringView name, std::initializer_list<QStringView> closing)
{
    if (!reader)
        return false;
    for (QStringView close : closing) {
        if (name == close) {
            reader.reset();
            return true;
        }
    }
    reader->end(name);
    return true;
}
