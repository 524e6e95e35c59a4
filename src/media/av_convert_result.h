#pragma once

#include <QString>

namespace AVConvert {

struct AVConvertResult {
    bool success = false;
    QString message;     // translated error text; empty on success
    qint64 durationMs = 0; // the input's duration on success
};

} // namespace AVConvert
