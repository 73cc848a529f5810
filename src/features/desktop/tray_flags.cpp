/*
 * Answers a lower-cased country code from the cache, or else draws its SVG into an image, encodes
 * that as PNG in memory and caches the bytes.
 */
#include "features/desktop/tray_flags.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

std::optional<QByteArray> TrayFlags::png(const QString &code)
{
    const QString key = code.toLower();
    if (key.isEmpty())
        return std::nullopt;
    // Looking here before the letter check is enough, since a key is stored only after passing
    // that check and rendering.
    if (const auto it = m_cache.constFind(key); it != m_cache.cend())
        return *it;
    // Only a two-letter code names an asset: nothing else may reach the file name.
    if (key.size() != 2 || !key.at(0).isLetter() || !key.at(1).isLetter() || key.at(0).unicode() > 'z' ||
        key.at(1).unicode() > 'z')
        return std::nullopt;
    QSvgRenderer renderer(QDir(m_folder).filePath(key + QStringLiteral(".svg")));
    if (!renderer.isValid())
        return std::nullopt;
    const QRectF viewBox = renderer.viewBoxF();
    // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
    if (!(viewBox.width() > 0) || !(viewBox.height() > 0))
        return std::nullopt;
    QImage image(96, 72, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved: all drawing must be finished
        // by then.
        QPainter painter(&image);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&painter, QRectF(0, 0, 96, 72));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") || bytes.isEmpty())
        return std::nullopt;
    m_cache.insert(key, bytes);
    return bytes;
}
