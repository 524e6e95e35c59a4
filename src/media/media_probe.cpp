#include "media/media_probe.h"

namespace AVConvert {

MediaInfo probeMediaInfo(const QString& path)
{
    Q_UNUSED(path);
    return {};
}

} // namespace AVConvert
