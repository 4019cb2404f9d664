#include "ui/widgets/ResourcePictures.h"

#include <QSize>
#include <QString>

#ifdef Q_OS_WIN
#include <QImageReader>
#else
#include <QPainter>
#include <QSvgRenderer>
#endif

namespace {

#ifdef Q_OS_WIN
// The smallest of "banner-1x.png", "-1.5x.png" and "-2x.png" that is at least as large, scaled
// down to the exact size (or the largest, scaled up).
QImage drawnAt(const QString &path, const QSize &pixels)
{
    const QString base = path.chopped(4) + QLatin1Char('-');
    QImageReader reader;
    for (const char *variant : {"1x", "1.5x", "2x"}) {
        reader.setFileName(base + QLatin1String(variant) + QLatin1String(".png"));
        const QSize available = reader.size();
        if (available.isEmpty()
            || (available.width() >= pixels.width() && available.height() >= pixels.height()))
            break;
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
#else
QImage drawnAt(QSvgRenderer &renderer, const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}
#endif

} // namespace

std::vector<QImage> drawnPictures(const QString &path, const std::vector<QSize> &sizes, qreal ratio)
{
#ifdef Q_OS_WIN
    const QString &source = path;
#else
    QSvgRenderer source(path);
    if (!source.isValid())
        return {};
#endif
    std::vector<QImage> images;
    for (const QSize &size : sizes) {
        QImage image = drawnAt(source, size * ratio);
        if (image.isNull())
            return {};
        image.setDevicePixelRatio(ratio);
        images.push_back(std::move(image));
    }
    return images;
}

QImage drawnPicture(const QString &path, const QSize &size, qreal ratio)
{
    std::vector<QImage> images = drawnPictures(path, {size}, ratio);
    return images.empty() ? QImage() : std::move(images.front());
}
