#include "ui/widgets/ResourcePictures.h"

#include "ui/widgets/PicturesAhead.h"

#include <QImageReader>
#include <QSize>
#include <QString>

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
// The picture as the build drew it ahead at exactly this size, or a null image when it did not.
// The image refers to the program's own memory until it is changed.
QImage drawnAhead(const QString &path, const QSize &pixels)
{
    using namespace PicturesAhead;
    for (const Picture *picture = pictures; picture != pictures + pictureCount; ++picture) {
        if (picture->width == pixels.width() && picture->height == pixels.height()
            && path == QLatin1String(picture->resource))
            return QImage(reinterpret_cast<const uchar *>(PicturesAhead::pixels + picture->offset),
                picture->width, picture->height, qsizetype(picture->width) * 4,
                QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

// Drawn ahead by the build, or else the SVG drawn through Qt's svg image plugin, which fills the
// size the way the build draws it.
QImage drawnAt(const QString &path, const QSize &pixels)
{
    QImage image = drawnAhead(path, pixels);
    if (!image.isNull())
        return image;
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    image = reader.read();
    if (image.size() != pixels)
        return {};
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
#endif

} // namespace

std::vector<QImage> drawnPictures(const QString &path, const std::vector<QSize> &sizes, qreal ratio)
{
    std::vector<QImage> images;
    for (const QSize &size : sizes) {
        QImage image = drawnAt(path, size * ratio);
        if (image.isNull())
            return {};
        image.setDevicePixelRatio(ratio);
        images.push_back(std::move(image));
    }
    return images;
}

bool isDrawnAhead(const QString &path, const QSize &size, qreal ratio)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    Q_UNUSED(size);
    Q_UNUSED(ratio);
    return false;
#else
    return !drawnAhead(path, size * ratio).isNull();
#endif
}

QImage drawnPicture(const QString &path, const QSize &size, qreal ratio)
{
    std::vector<QImage> images = drawnPictures(path, {size}, ratio);
    return images.empty() ? QImage() : std::move(images.front());
}
