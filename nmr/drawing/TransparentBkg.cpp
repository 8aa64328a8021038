/*
 * Collects drawing in an off-screen layer that starts transparent and is sized by the pixel ratio;
 * Copy ends the painter, keys out the key colour and draws the layer at area's top-left.
 */
#include "drawing/TransparentBkg.h"

#include "drawing/Bitmaps.h"

namespace Drawing {

TransparentBkg::TransparentBkg(const QRect& area, qreal pixelRatio, QColor key)
    : area(area), key(key), layer((QSizeF(area.size()) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied)
{
    layer.setDevicePixelRatio(pixelRatio);
    layer.fill(Qt::transparent);
    painter.begin(&layer);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Callers then draw in the target's coordinates.
    painter.translate(-area.topLeft());
}

void TransparentBkg::Copy(QPainter& target)
{
    // The layer is read only after painting ends; a second Copy finds the painter already ended.
    if (painter.isActive())
        painter.end();
    KeyOut(layer, key);
    target.drawImage(area.topLeft(), layer);
}

} // namespace Drawing
