/*
 * Finds the controls' SVG pictures in the resources and draws them as pixmaps for a size, a pixel
 * ratio and a key colour. FileOf maps a name to a file, Renderer reads each file once, and Render
 * draws it into a transparent image scaled by the ratio, then keys out one colour. Bitmap caches
 * each drawn pixmap under a key built from all four inputs. Readers and pixmaps live in
 * function-local static tables for the program's life. TileHorizontally lays such a pixmap across
 * a rectangle in logical pixels.
 */
#include "drawing/Bitmaps.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {

// Names are appended directly to this prefix, so it must end with the slash.
const QString Folder = QStringLiteral(":/pictures/");

// The file of a picture: "<name>.svg", or the first "<name>-*.svg"; empty when there is none.
QString FileOf(const QString& name)
{
    if (name.isEmpty())
        return QString();
    if (QFile::exists(Folder + name + QStringLiteral(".svg")))
        return Folder + name + QStringLiteral(".svg");
    // Sorted by name, so with several "<name>-*.svg" files the alphabetically first wins; for name
    // "1066" this finds "1066-check-checked.svg".
    const QStringList found = QDir(Folder).entryList({name + QStringLiteral("-*.svg")}, QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : Folder + found.constFirst();
}

// Readers and drawn pictures are kept for the program's life: a handful of small pictures, drawn
// again only for another size, pixel ratio or key colour. Widgets paint on one thread only.
QSvgRenderer* Renderer(const QString& name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(name);
    if (found == renderers.end()) {
        const QString file = FileOf(name);
        auto renderer = file.isEmpty() ? nullptr : std::make_shared<QSvgRenderer>(file);
        // A missing or unreadable picture is stored as null too, so the failed lookup and parse
        // are not repeated on every paint.
        found = renderers.insert(name, renderer && renderer->isValid() ? renderer : nullptr);
    }
    return found.value().get();
}

QImage Render(QSvgRenderer& renderer, QSize size, qreal ratio, QColor key)
{
    // Pixel size is the logical size times the ratio, rounded: 13×13 at ratio 1.5 gives 19.5,
    // which becomes a 20×20 image.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it keeps whatever the SVG does not cover
    // transparent.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope so it has finished with the image before KeyOut
        // rewrites pixels.
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    Drawing::KeyOut(image, key);
    // Setting the ratio last makes the pixmap report its size in logical pixels to whoever draws
    // it.
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

namespace Drawing {

QString BitmapName(int id)
{
    // The decimal number alone; FileOf then matches "<number>-*.svg" when there is no exact
    // "<number>.svg".
    return QString::number(id);
}

void KeyOut(QImage& image, QColor key)
{
    // A colour-keyed picture: its key colour is a hole wherever it is drawn in full.
    if (!key.isValid())
        return;
    // rgb() carries alpha 255, and in a premultiplied format an opaque pixel stores the same value
    // as unpremultiplied, so only fully opaque pixels of the key colour match; they become 0,
    // fully transparent.
    const QRgb keyPixel = key.rgb();
    for (int y = 0; y < image.height(); ++y) {
        // The pixels are read as QRgb, which fits only 32-bit formats such as the one Render
        // creates.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == keyPixel)
                line[x] = 0;
    }
}

QSize BitmapSize(const QString& name)
{
    QSvgRenderer* renderer = Renderer(name);
    return renderer ? renderer->defaultSize() : QSize();
}

QPixmap Bitmap(const QString& name, qreal ratio, QSize size, QColor key)
{
    QSvgRenderer* renderer = Renderer(name);
    if (!renderer)
        return QPixmap();
    if (size.isEmpty())
        size = renderer->defaultSize();
    if (size.isEmpty())
        return QPixmap();
    static QHash<QString, QPixmap> drawn;
    // For example, "info" at 16×16, ratio 2 with a white key gives "info/16x16@2#ffffffff"; any
    // change in size, ratio or key draws and caches a new pixmap.
    const QString cacheKey = QStringLiteral("%1/%2x%3@%4#%5")
                                 .arg(name).arg(size.width()).arg(size.height()).arg(ratio).arg(key.rgba(), 0, 16);
    auto found = drawn.constFind(cacheKey);
    if (found != drawn.constEnd())
        return found.value();
    const QPixmap pixmap = QPixmap::fromImage(Render(*renderer, size, ratio, key));
    drawn.insert(cacheKey, pixmap);
    return pixmap;
}

QPixmap Bitmap(const QString& name, const QWidget* widget, QSize size, QColor key)
{
    return Bitmap(name, widget ? widget->devicePixelRatioF() : 1.0, size, key);
}

void TileHorizontally(QPainter& painter, const QPixmap& pixmap, const QRect& area)
{
    if (pixmap.isNull())
        return;
    const qreal ratio = pixmap.devicePixelRatio();
    // Tiles step in logical pixels: a 40-pixel-wide pixmap at ratio 2 gives 20-pixel steps.
    const int tileWidth = qRound(pixmap.width() / ratio);
    const int height = std::min(area.height(), qRound(pixmap.height() / ratio));
    // A zero step would never advance x, so such a pixmap draws nothing.
    if (tileWidth <= 0)
        return;
    for (int x = area.left(); x <= area.right(); x += tileWidth) {
        // The last tile is trimmed to the area: a 50-wide area with 20-wide tiles draws at 0, 20
        // and 40, the last one 49 + 1 - 40 = 10 wide, taken from the first 10 × ratio source
        // pixels.
        const int width = std::min(tileWidth, area.right() + 1 - x);
        painter.drawPixmap(QRect(x, area.top(), width, height), pixmap,
                           QRectF(0, 0, width * ratio, height * ratio));
    }
}

} // namespace Drawing
