#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QImage;
class QPainter;
class QRect;
class QWidget;

// The controls' pictures. Each is an SVG file in the resources, under pictures/, named by its
// number and a word ("1066-check-checked.svg") or by a word alone ("info.svg"); its width and
// height give its size in logical pixels. It is drawn for the screen's pixel ratio, so it stays
// sharp at any scale.
namespace Drawing {

// The name Bitmap looks a numbered picture up by.
QString BitmapName(int id);

// The picture's own size; an empty size when there is no such picture or it cannot be read.
QSize BitmapSize(const QString& name);
inline QSize BitmapSize(int id) { return BitmapSize(BitmapName(id)); }

// The picture drawn at size (its own when empty) for the pixel ratio, every opaque pixel of the
// key colour made transparent (none with an invalid key). A null pixmap when the picture is missing or unreadable: the
// control then draws a plain stand-in.
QPixmap Bitmap(const QString& name, qreal pixelRatio, QSize size = QSize(), QColor key = Qt::white);
QPixmap Bitmap(const QString& name, const QWidget* widget, QSize size = QSize(), QColor key = Qt::white);
inline QPixmap Bitmap(int id, const QWidget* widget, QSize size = QSize(), QColor key = Qt::white)
{
    return Bitmap(BitmapName(id), widget, size, key);
}

// Makes every opaque pixel of the key colour transparent (image in a 32-bit premultiplied
// format); an invalid key leaves the image as it is.
void KeyOut(QImage& image, QColor key);

// Draws pixmap along the top of area from its left edge, one copy beside the other, the last
// one cut to fit; no taller than the area.
void TileHorizontally(QPainter& painter, const QPixmap& pixmap, const QRect& area);

} // namespace Drawing
