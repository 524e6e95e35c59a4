// libFuzzer target: any bytes as a TGA file, read by the TGA codec, or as an
// icon, every frame read through the image decoder. The first byte picks
// which; the readers take a file, so the rest goes into one first.

#include "image/tga_codec.h"
#include "platform/imaging/imaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

QString scratchPath(const char* suffix)
{
    return QDir::tempPath() + QStringLiteral("/kalembrite-fuzz-%1%2").arg(QCoreApplication::applicationPid()).arg(
                                  QLatin1String(suffix));
}

bool writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

void readIcon(const QString& path)
{
    const Imaging::Decoder decoder = Imaging::Decoder::fromFilename(path);
    if (!decoder)
        return;
    const int frames = std::min(decoder.frameCount(), 16);
    for (int i = 0; i < frames; ++i) {
        int width = 0;
        int height = 0;
        if (!decoder.frameSize(i, width, height))
            continue;
        std::vector<uint8_t> pixels;
        decoder.copyFrame(i, pixels, width, height);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(*argc, *argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // As the program sets it: a header may not make a reader ask for more.
    QImageReader::setAllocationLimit(256);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1u << 22))
        return 0;
    const bool tga = data[0] % 2 == 0;
    const QString path = scratchPath(tga ? ".tga" : ".ico");
    if (!writeFile(path, data + 1, size - 1))
        return 0;
    if (tga) {
        QImage image;
        QString error;
        readTga(path, image, &error);
    } else {
        readIcon(path);
    }
    QFile::remove(path);
    return 0;
}
