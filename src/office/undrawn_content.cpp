#include "office/undrawn_content.h"

#include "app/tr_conv_error.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

namespace {

// "WMF", "EMF" or "" from a picture's first bytes.
QString metafileKind(const QByteArray& bytes)
{
    // An EMF header record (type 1) carries the signature " EMF" at 40.
    if (bytes.size() >= 44 && bytes.startsWith(QByteArray("\x01\x00\x00\x00", 4)) && bytes.mid(40, 4) == " EMF")
        return QStringLiteral("EMF");
    // A placeable WMF, or a plain one in memory (1) or on disk (2).
    if (bytes.startsWith("\xD7\xCD\xC6\x9A") || bytes.startsWith(QByteArray("\x01\x00\x09\x00", 4))
        || bytes.startsWith(QByteArray("\x02\x00\x09\x00", 4)))
        return QStringLiteral("WMF");
    return {};
}

// Whether a graphic frame's data type is a chart or a diagram.
bool isChartOrDiagram(const QString& uri)
{
    return uri.endsWith(QLatin1String("/chart")) || uri.endsWith(QLatin1String("/diagram"))
           || uri.endsWith(QLatin1String("/chartex"));
}

} // namespace

void UndrawnContent::checkPicture(const QByteArray& bytes, const QString& where)
{
    if (bytes.isEmpty())
        return;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader(&buffer).canRead())
        return;
    const QString kind = metafileKind(bytes);
    m_items << QStringLiteral("%1 picture (%2)").arg(kind.isEmpty() ? QStringLiteral("unreadable") : kind, where);
}

void UndrawnContent::checkGraphic(const QString& uri, const QString& where)
{
    if (isChartOrDiagram(uri))
        m_items << QStringLiteral("%1 (%2)").arg(uri.endsWith(QLatin1String("/diagram")) ? QStringLiteral("diagram")
                                                                                         : QStringLiteral("chart"),
                                                 where);
}

void UndrawnContent::addDrawing(const QString& where)
{
    m_items << QStringLiteral("drawing (%1)").arg(where);
}

QString UndrawnContent::notice(const char* tag) const
{
    if (m_items.isEmpty())
        return {};
    for (const QString& item : m_items)
        qWarning().noquote() << tag << "Not drawn:" << item;
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "部分内容未能绘制（WMF/EMF 图片、图表或绘图）"));
}
