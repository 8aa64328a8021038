/*
 * Paints the strip: first the tiled picture across the whole frame, then each edge whose colour
 * was set, so the lines lie over the picture. Edge colours sit in an array indexed by the Edge
 * values' order, and an unset entry draws no line.
 */
#include "drawing/BmpBar.h"

#include "drawing/Bitmaps.h"

#include <QPainter>

namespace Drawing {

CBmpBar::CBmpBar(int bitmapId, QWidget* parent, QColor key) : QFrame(parent), bitmapId(bitmapId), key(key)
{
    setFrameShape(QFrame::NoFrame);
}

void CBmpBar::SetEdgeColour(Edge edge, QColor colour)
{
    edges[static_cast<int>(edge)] = colour;
    // Repaints at once so the new colour shows without waiting for another paint.
    update();
}

void CBmpBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TileHorizontally(painter, Bitmap(bitmapId, this, QSize(), key), rect());
    const QRect r = rect();
    auto line = [&](Edge edge, QPoint from, QPoint to) {
        if (const auto& colour = edges[static_cast<int>(edge)]) {
            painter.setPen(*colour);
            painter.drawLine(from, to);
        }
    };
    line(Edge::Top, r.topLeft(), r.topRight());
    line(Edge::Right, r.topRight(), r.bottomRight());
    line(Edge::Bottom, r.bottomRight(), r.bottomLeft());
    line(Edge::Left, r.topLeft(), r.bottomLeft());
}

} // namespace Drawing
