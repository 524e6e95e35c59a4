#include "export/png_converter.h"

#include "conversion/convert_options.h"
#include "export/page_image_files.h"
#include "export/range_pages.h"
#include "pdf/page_rendering.h"
#include "platform/files/output_placement.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

namespace Varnethert {

namespace {

constexpr qint64 kMaxMergedPixels = 200000000;
// The longest file name most file systems take, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

// `base` cut, whole characters at a time, until base + tail fits in a file
// name.
QString fittedBaseName(QString base, qsizetype tailBytes)
{
    while (!base.isEmpty() && base.toUtf8().size() + tailBytes > kMaxFileNameBytes) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    return base;
}

int decimalDigits(int value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Where and how the page images of one run go.
class PageImageOutput {
public:
    PageImageOutput(const QString& outputPath, int pageCount)
    {
        const QFileInfo info(outputPath);
        m_folder = info.absolutePath();
        m_extension = imageExtensionForSuffix(info.suffix());
        m_format = imageFormatForSuffix(m_extension);
        // The longest tail of this run: "_merged" or "_page" and its number.
        const qsizetype dotted = 1 + m_extension.toUtf8().size();
        const qsizetype pageTail = 5 + std::max(3, decimalDigits(std::max(pageCount, 1)));
        m_base = fittedBaseName(info.completeBaseName(), std::max<qsizetype>(pageTail, 7) + dotted);
    }

    const QByteArray& format() const { return m_format; }

    // "<folder>/<base>_page<number>.<extension>", the number with at least
    // three digits.
    bool savePage(const QImage& image, int number)
    {
        return save(image, QStringLiteral("%1/%2_page%3.%4")
                               .arg(m_folder, m_base, QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')),
                                    m_extension));
    }

    bool saveMerged(const QImage& image)
    {
        return save(image, QStringLiteral("%1/%2_merged.%3").arg(m_folder, m_base, m_extension));
    }

    int saved() const { return int(m_staged.size()); }
    // A page could not be encoded or written (a full disk): the run fails.
    bool failed() const { return m_failed; }
    // The file the user opens: the first page's, or the merged picture.
    QString firstTarget() const { return m_staged.empty() ? QString() : m_staged.front().target; }

    // Puts every staged image at its name. Until then no file of the folder
    // has changed, so a stopped or failed run that discards them leaves the
    // page images of earlier runs as they were.
    bool placeAll()
    {
        bool placed = true;
        for (const Staged& image : m_staged)
            placed = placeOutputFile(image.temp, image.target) == Placement::Placed && placed;
        m_staged.clear();
        return placed;
    }

    void discard()
    {
        for (const Staged& image : m_staged)
            QFile::remove(image.temp);
        m_staged.clear();
    }

private:
    struct Staged {
        QString temp;
        QString target;
    };

    bool save(const QImage& image, const QString& path)
    {
        if (m_failed)
            return false;
        QByteArray encoded;
        const QString temp = encodePageImage(image, m_format, encoded) ? stageOutputFile(m_folder, encoded) : QString();
        if (temp.isEmpty()) {
            qDebug().noquote() << "[PngConverter] Failed to save:" << path << "format:" << m_format;
            m_failed = true;
            return false;
        }
        m_staged.push_back({temp, path});
        return true;
    }

    QString m_folder;
    QString m_base;
    QString m_extension;
    QByteArray m_format;
    std::vector<Staged> m_staged;
    bool m_failed = false;
};

// The rendered pages of a merging run. Once the stack would pass the merge
// limit or the format's largest side, the pages go out as page files, those
// held so far first, so memory never holds more than one merged picture's
// worth of pages.
class MergedPages {
public:
    MergedPages(PageImageOutput& output) : m_output(output), m_maxSide(maxImageSideForFormat(output.format())) {}

    void add(QImage image)
    {
        ++m_rendered;
        if (!m_perPage) {
            const qint64 width = std::max<qint64>(m_width, image.width());
            const qint64 height = m_height + image.height();
            if (width * height <= kMaxMergedPixels && width <= m_maxSide && height <= m_maxSide) {
                m_width = width;
                m_height = height;
                m_pages.push_back(std::move(image));
                return;
            }
            qDebug() << "[PngConverter] Merged image too large, fallback to per-page output";
            m_perPage = true;
            for (std::size_t k = 0; k < m_pages.size(); ++k)
                m_output.savePage(m_pages[k], int(k) + 1);
            m_pages.clear();
        }
        m_output.savePage(image, m_rendered);
    }

    bool finish()
    {
        if (m_perPage)
            return m_output.saved() > 0;
        if (m_pages.empty())
            return false;
        QImage merged(int(m_width), int(m_height), QImage::Format_RGB32);
        if (merged.isNull())
            return false;
        merged.fill(Qt::white);
        QPainter painter(&merged);
        int top = 0;
        for (const QImage& page : m_pages) {
            painter.drawImage((int(m_width) - page.width()) / 2, top, page);
            top += page.height();
        }
        painter.end();
        m_pages.clear();
        return m_output.saveMerged(merged);
    }

private:
    PageImageOutput& m_output;
    const int m_maxSide;
    std::vector<QImage> m_pages;
    qint64 m_width = 0;
    qint64 m_height = 0;
    int m_rendered = 0;
    bool m_perPage = false;
};

// Renders the page on white and hands the picture, which borrows the
// rendering's pixels, to `use`; false when the page cannot be rendered.
// Pages are rendered opaque, so the picture has no alpha channel to store.
bool useRenderedPage(FPDF_PAGE page, double dpi, const std::function<void(const QImage&)>& use)
{
    std::vector<uint8_t> pixels;
    int width = 0, height = 0, stride = 0;
    if (!renderPageBgra(page, dpi, pixels, width, height, stride) || width <= 0 || height <= 0)
        return false;
    use(QImage(pixels.data(), width, height, stride, QImage::Format_RGB32));
    return true;
}

} // namespace

QStringList PngConverter::fileNameTails()
{
    return {QStringLiteral("_page001"), QStringLiteral("_merged")};
}

QString PngConverter::name() const { return QStringLiteral("图片转换器"); }
QString PngConverter::extension() const { return QStringLiteral("png"); }
QString PngConverter::description() const { return QStringLiteral("图片 (.png)"); }

bool PngConverter::doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                             const ConvertOptions& options, PageProgressCallback progress)
{
    PageImageOutput output(outputPath, pageCount);
    MergedPages merged(output);
    const double dpi = options.dpi > 0 ? options.dpi : 150.0;
    forEachRangePage(document, pageCount, options, cancelled, progress, [&](const PdfPageModel& page, int i) {
        useRenderedPage(page.page(), dpi, [&](const QImage& image) {
            if (options.mergePages)
                merged.add(image.copy());
            else
                output.savePage(image, i + 1);
        });
    });
    const bool finished = !cancelled && (!options.mergePages || merged.finish()) && !output.failed();
    if (!finished) {
        output.discard();
        return false;
    }
    const int staged = output.saved();
    reportWrittenFile(output.firstTarget());
    return output.placeAll() && (staged > 0 || pageCount == 0);
}

} // namespace Varnethert
