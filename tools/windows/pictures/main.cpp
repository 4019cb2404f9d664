// render-pictures PICTURE.svg OUTDIR      writes OUTDIR/PICTURE-1x.png, -1.5x.png and -2x.png
// render-pictures --icon PICTURE.svg FILE.ico   writes an icon of 16 to 256 pixels
// render-pictures --source FILE.cpp RESOURCE=PICTURE.svg@WxH...   writes the pictures into a C++ source
//
// Each PNG holds the picture at its own size times the ratio, drawn the way the program draws the
// SVG on Linux, so Windows shows the same pixels. The Linux build draws the sizes its windows show
// ahead with --source, each the image the program would draw, so that the program takes their
// pixels as they are instead of reading and drawing the SVG at start.

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

const qreal ratios[] = {1, 1.5, 2};
const int iconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

QImage drawn(QSvgRenderer &renderer, const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

QString ratioName(qreal ratio)
{
    return QString::number(ratio) + QLatin1Char('x');
}

bool writePngs(QSvgRenderer &renderer, const QString &svg, const QString &outDir)
{
    const QString base = QFileInfo(svg).completeBaseName();
    QDir().mkpath(outDir);
    for (const qreal ratio : ratios) {
        const QSize pixels = (QSizeF(renderer.defaultSize()) * ratio).toSize();
        const QString file = QDir(outDir).filePath(base + QLatin1Char('-') + ratioName(ratio) + ".png");
        if (!drawn(renderer, pixels).save(file, "PNG")) {
            std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

// A C++ source holding pictures drawn ahead: for each "RESOURCE=FILE.svg@WxH" the SVG drawn at
// exactly that size, its premultiplied ARGB32 pixels as numbers in one array, in the order given,
// and a table that finds them by resource path and size (see ui/widgets/PicturesAhead.h).
bool writeSource(const QString &out, const QStringList &pictures)
{
    QByteArray table;
    QByteArray pixels;
    qint64 offset = 0;
    for (const QString &picture : pictures) {
        const qsizetype equals = picture.indexOf(QLatin1Char('='));
        const qsizetype at = picture.lastIndexOf(QLatin1Char('@'));
        const QStringList size = picture.mid(at + 1).split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        const QSize extent(size.value(0).toInt(&wide), size.value(1).toInt(&high));
        if (equals < 1 || at < equals || size.size() != 2 || !wide || !high || extent.isEmpty()) {
            std::fprintf(stderr, "render-pictures: not RESOURCE=FILE.svg@WxH: %s\n", qPrintable(picture));
            return false;
        }
        QSvgRenderer renderer(picture.mid(equals + 1, at - equals - 1));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "render-pictures: cannot read %s\n", qPrintable(picture));
            return false;
        }
        const QImage image = drawn(renderer, extent);
        table += QStringLiteral("    {\"%1\", %2, %3, %4},\n")
                     .arg(picture.left(equals))
                     .arg(extent.width())
                     .arg(extent.height())
                     .arg(offset)
                     .toUtf8();
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                pixels += "0x" + QByteArray::number(line[x], 16) + (x % 8 == 7 ? ",\n" : ",");
            pixels += '\n';
        }
        offset += qint64(image.width()) * image.height();
    }
    QFile file(out);
    const QByteArray source = "// Drawn by render-pictures --source; do not edit.\n"
                              "#include \"ui/widgets/PicturesAhead.h\"\n\n"
                              "const PicturesAhead::Picture PicturesAhead::pictures[] = {\n"
        + table + "};\nconst int PicturesAhead::pictureCount = " + QByteArray::number(pictures.size())
        + ";\nconst unsigned int PicturesAhead::pixels[] = {\n" + pixels + "};\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size() || !file.flush()) {
        std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(out));
        return false;
    }
    return true;
}

// An .ico file whose images are PNG streams, as Windows reads them since Vista.
bool writeIcon(QSvgRenderer &renderer, const QString &file)
{
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(1, header.data() + 2); // type: icon
    qToLittleEndian<quint16>(quint16(std::size(iconSizes)), header.data() + 4);
    QByteArray directory;
    QByteArray images;
    quint32 offset = quint32(header.size() + 16 * std::size(iconSizes));
    for (const int size : iconSizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        drawn(renderer, QSize(size, size)).save(&buffer, "PNG");
        QByteArray entry(16, '\0');
        entry[0] = char(size == 256 ? 0 : size); // 0 stands for 256
        entry[1] = char(size == 256 ? 0 : size);
        qToLittleEndian<quint16>(1, entry.data() + 4); // colour planes
        qToLittleEndian<quint16>(32, entry.data() + 6); // bits per pixel
        qToLittleEndian<quint32>(quint32(png.size()), entry.data() + 8);
        qToLittleEndian<quint32>(offset, entry.data() + 12);
        offset += quint32(png.size());
        directory += entry;
        images += png;
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(header + directory + images) < 0 || !out.flush()) {
        std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool icon = !args.isEmpty() && args.front() == QLatin1String("--icon");
    if (args.size() >= 2 && args.front() == QLatin1String("--source"))
        return writeSource(args[1], args.mid(2)) ? 0 : 1;
    if (icon)
        args.removeFirst();
    if (args.size() != 2) {
        std::fprintf(stderr,
            "usage: render-pictures PICTURE.svg OUTDIR\n"
            "       render-pictures --icon PICTURE.svg FILE.ico\n"
            "       render-pictures --source FILE.cpp RESOURCE=PICTURE.svg@WxH...\n");
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-pictures: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    return (icon ? writeIcon(renderer, args[1]) : writePngs(renderer, args[0], args[1])) ? 0 : 1;
}
