#include "ui/widgets/ResourcePictures.h"

#include <QSize>
#include <QString>

#ifdef Q_OS_WIN
#include <QImageReader>
#else
#include <QPainter>
#include <QSvgRenderer>
#endif

QImage drawnPicture(const QString &path, const QSize &size, qreal ratio)
{
    const QSize pixels = size * ratio;
#ifdef Q_OS_WIN
    // The smallest of "banner-1x.png", "-1.5x.png" and "-2x.png" that is at least as large, scaled
    // down to the exact size (or the largest, scaled up).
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
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
#else
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
#endif
    image.setDevicePixelRatio(ratio);
    return image;
}
