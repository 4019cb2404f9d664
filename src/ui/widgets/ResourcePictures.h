#pragma once

#include <QImage>
#include <vector>

class QSize;
class QString;

// A picture of the program's resources, named by its SVG (":/pictures/banner.svg"), drawn to fill
// the given size and sharp at the pixel ratio; a null image when it is missing. The image may be
// drawn on any thread. On Linux the build has drawn the sizes the windows show at the plain pixel
// ratio ahead, to the pixel as the SVG draws; other sizes are drawn from the SVG itself. The
// Windows build has no Qt Svg and carries the same picture as PNG files drawn from the SVG at 1x,
// 1.5x and 2x instead.
QImage drawnPicture(const QString &path, const QSize &size, qreal ratio);

// The same picture at several sizes; empty when it is missing.
std::vector<QImage> drawnPictures(const QString &path, const std::vector<QSize> &sizes, qreal ratio);

// Whether the picture at this size and ratio comes drawn ahead, so that taking it costs next to
// nothing.
bool isDrawnAhead(const QString &path, const QSize &size, qreal ratio);
