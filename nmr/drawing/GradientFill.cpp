/*
 * Paints a vertical gradient between the first and last vertex of a list, and builds the file
 * list's preset background.
 */
#include "drawing/GradientFill.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace Drawing {

QColor GradientFill::Shade(const Vertex& vertex)
{
    // Through 16-bit components and back, as the fill itself counts.
    auto scale = [&](int component) {
        // Scaled by 256 and truncated, then divided back: 243 at factor 0.8984 gives 55887, then
        // 218. The clamp keeps factors above 1 within 0 to 255.
        const int wide = static_cast<int>(component * vertex.factor * 256);
        return std::clamp(wide / 256, 0, 255);
    };
    return QColor(scale(vertex.colour.red()), scale(vertex.colour.green()), scale(vertex.colour.blue()));
}

void GradientFill::Draw(QPainter& painter) const
{
    if (vertices.size() < 2)
        return;
    const Vertex& first = vertices.front();
    const Vertex& last = vertices.back();
    // QRect's right and bottom are inclusive, so the last vertex sits one pixel past the filled
    // area's corner.
    const QRect area(QPoint(first.x, first.y), QPoint(last.x - 1, last.y - 1));
    // The gradient ends one row below the area, so the last colour lands just past its bottom row.
    QLinearGradient gradient(0, area.top(), 0, area.bottom() + 1);
    gradient.setColorAt(0, Shade(first));
    gradient.setColorAt(1, Shade(last));
    painter.fillRect(area, gradient);
}

GradientFill GradientFill::ListBackground(const QRect& area)
{
    const QColor colour(243, 243, 238);
    GradientFill fill;
    fill.Add({area.left(), area.top(), colour, 1.0});
    fill.Add({area.left() + area.width() / 3, area.top() + area.height() / 2, colour, 0.9375});
    fill.Add({area.left() + area.width(), area.top() + area.height(), colour, 0.8984});
    return fill;
}

} // namespace Drawing
