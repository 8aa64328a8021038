/*
 * A label that draws the picture for bitmapId, with its key colour passed to Bitmap, at its
 * top-left corner, and asks layouts for that picture's size.
 */
#include "drawing/TransparentBmp.h"

#include "drawing/Bitmaps.h"

#include <QPainter>

namespace Drawing {

CTransparentBmp::CTransparentBmp(int bitmapId, QWidget* parent, QColor key)
    : QLabel(parent), bitmapId(bitmapId), key(key)
{
}

QSize CTransparentBmp::sizeHint() const
{
    const QSize size = BitmapSize(bitmapId);
    // An empty size from BitmapSize, e.g. -1×-1 or 0×16, is reported as 0×0.
    return size.isEmpty() ? QSize(0, 0) : size;
}

void CTransparentBmp::paintEvent(QPaintEvent*)
{
    const QPixmap picture = Bitmap(bitmapId, this, QSize(), key);
    if (picture.isNull())
        return; // nothing to show; the place stays empty
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

} // namespace Drawing
