#pragma once

#include <QString>

#include "media/av_convert_options.h"

namespace Varnethert {

// Sets the encoder names a target container or audio format implies; a
// format without a preset leaves both as they are.
void avPresetForFormat(AVConvert::AVConvertOptions& options, const QString& format);

} // namespace Varnethert
