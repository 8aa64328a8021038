/*
 * Paints a tree view over the list gradient. While its root has no rows, it paints a top strip, a
 * centred picture and wrapped placeholder text in place of the rows. The setters only store the
 * bitmap ids and the text and then repaint; paintEvent reads them on each paint.
 */
#include "drawing/ODListCtrl.h"

#include "drawing/Bitmaps.h"
#include "drawing/GradientFill.h"

#include <QPainter>

namespace Drawing {

CODListCtrl::CODListCtrl(QWidget* parent) : QTreeView(parent)
{
    // The gradient is the background; rows draw over it.
    viewport()->setAutoFillBackground(false);
}

void CODListCtrl::SetEmptyBitmaps(int strip, int picture)
{
    stripBitmap = strip;
    pictureBitmap = picture;
    viewport()->update();
}

void CODListCtrl::SetEmptyText(const QString& text)
{
    emptyText = text;
    viewport()->update();
}

bool CODListCtrl::ShowsEmptyLook() const
{
    // With no model, or no rows under the current root index, the empty look shows; rows deeper in
    // the tree do not count.
    return !model() || model()->rowCount(rootIndex()) == 0;
}

void CODListCtrl::paintEvent(QPaintEvent* event)
{
    QWidget* area = viewport();
    {
        QPainter painter(area);
        GradientFill::ListBackground(area->rect()).Draw(painter);
        if (ShowsEmptyLook()) {
            TileHorizontally(painter, Bitmap(stripBitmap, area), area->rect());
            const QPixmap picture = Bitmap(pictureBitmap, area);
            const QSize size = BitmapSize(pictureBitmap);
            const QFontMetrics metrics(font());
            // Room for two lines of text plus an 8-pixel gap, and none at all when there is no
            // text.
            const int textHeight = emptyText.isEmpty() ? 0 : metrics.height() * 2 + 8;
            // The picture and the text are centred as one block: in a 400x300 viewport, with a
            // 64x64 picture and 16-pixel lines, textHeight is 40 and the corner is (168, 98).
            const QPoint corner((area->width() - size.width()) / 2, (area->height() - size.height() - textHeight) / 2);
            if (!picture.isNull())
                painter.drawPixmap(corner, picture);
            if (!emptyText.isEmpty()) {
                // Without the picture, the text block alone is centred; with it, the text starts 8
                // pixels below the picture.
                const int top = picture.isNull() ? (area->height() - textHeight) / 2 : corner.y() + size.height() + 8;
                const QRect textArea(8, top, area->width() - 16, textHeight);
                painter.setFont(font());
                painter.setPen(palette().color(QPalette::PlaceholderText));
                painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, emptyText);
            }
            return;
        }
    }
    QTreeView::paintEvent(event);
}

void CODListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // The whole viewport is repainted, because the gradient and the centred picture depend on its
    // full size and not only on the newly exposed part.
    viewport()->update();
}

} // namespace Drawing
