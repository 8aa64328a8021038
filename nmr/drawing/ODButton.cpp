/*
 * Paints skinned push buttons. The skin from CurrentSkin is scaled to the button's height and laid
 * out as caps and tiles; when a piece is missing, a rounded box in palette colours is drawn
 * instead. Pressed shading, hover, the default frame, the caption and the focus rectangle are then
 * layered over it, in that order. Size hints are measured on the caption as shown, without its
 * '&'. CODTabButton is checkable and only changes which skin CurrentSkin returns, so the base
 * paintEvent serves both classes.
 */
#include "drawing/ODButton.h"

#include "drawing/Mnemonics.h"

#include "drawing/Bitmaps.h"
#include "drawing/Caption.h"

#include <QPainter>

namespace Drawing {

namespace {

constexpr int CaptionPadding = 12;
constexpr int SkinHeight = 21;

} // namespace

CODButton::CODButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_Hover);
}

QSize CODButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QString shown = WithoutMnemonic(text());
    // For a 30-pixel caption with 6-pixel average characters, the width is max(30 + 24, 18 + 12) =
    // 54; the height is never below the 21-pixel skin.
    return QSize(std::max(metrics.horizontalAdvance(shown) + 2 * CaptionPadding, 3 * metrics.averageCharWidth() + 12),
                 std::max(SkinHeight, metrics.height() + 8));
}

QSize CODButton::minimumSizeHint() const
{
    // Long captions are cut with "..." before the button grows past its place.
    const QFontMetrics metrics(font());
    // About four average characters plus padding (48 for 6-pixel characters), but never more than
    // the preferred width.
    return QSize(std::min(sizeHint().width(), 4 * metrics.averageCharWidth() + 2 * CaptionPadding),
                 sizeHint().height());
}

CODButton::Skin CODButton::CurrentSkin() const
{
    return isEnabled() ? NormalSkin : DisabledSkin;
}

bool CODButton::DrawSkin(QPainter& painter, const QWidget& widget, const QRect& area, const Skin& skin)
{
    const int height = area.height();
    // Widths come from each picture's natural size and only the height follows area, so the caps
    // keep their width at any button height.
    const int leftWidth = BitmapSize(skin[0]).width();
    const int tileWidth = BitmapSize(skin[1]).width();
    const int rightWidth = BitmapSize(skin[2]).width();
    const QPixmap left = Bitmap(skin[0], &widget, QSize(leftWidth, height));
    const QPixmap tile = Bitmap(skin[1], &widget, QSize(tileWidth, height));
    const QPixmap right = Bitmap(skin[2], &widget, QSize(rightWidth, height));
    // One missing piece means nothing is drawn, and the caller draws its fallback.
    if (left.isNull() || tile.isNull() || right.isNull())
        return false;
    painter.drawPixmap(area.left(), area.top(), left);
    // area.right() is inclusive, so the right cap ends on the area's last column and the tile
    // fills exactly the gap between the two caps.
    const int rightStart = area.right() + 1 - rightWidth;
    TileHorizontally(painter, tile, QRect(area.left() + leftWidth, area.top(), rightStart - area.left() - leftWidth, height));
    painter.drawPixmap(rightStart, area.top(), right);
    return true;
}

void CODButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    if (!DrawSkin(painter, *this, area, CurrentSkin())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().color(isChecked() ? QPalette::Midlight : QPalette::Button));
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // A checked button that is disabled is also shaded.
    if (isDown() || (isChecked() && !isEnabled())) {
        QColor shade = palette().color(QPalette::Shadow);
        shade.setAlpha(40);
        painter.fillRect(area.adjusted(1, 1, -1, -1), shade);
    }
    DrawHover(*this, painter, area.adjusted(1, 1, -1, -1), isDown());
    if (isDefault() && isEnabled()) {
        painter.setPen(palette().color(QPalette::Highlight));
        // A one-pixel outline from drawRect covers one extra column and row, hence -2 on the right
        // and bottom to match the 1-pixel inset.
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }
    // The caption centred, its rectangle's bottom raised by 2 pixels; down by one while pressed.
    QRect captionArea = area.adjusted(4, 0, -4, -2);
    if (isDown())
        captionArea.translate(0, 1);
    const QRect used = DrawCaption(*this, painter, captionArea, text(), Qt::AlignCenter | Qt::TextShowMnemonic, true);
    if (hasFocus())
        DrawFocus(*this, painter, used.isEmpty() ? area.adjusted(3, 3, -3, -3) : used.adjusted(-3, -1, 3, 1) & area.adjusted(2, 2, -2, -2));
}

CODTabButton::CODTabButton(const QString& caption, QWidget* parent) : CODButton(caption, parent)
{
    // Each click toggles it, and CurrentSkin follows isChecked.
    setCheckable(true);
}

CODButton::Skin CODTabButton::CurrentSkin() const
{
    return isChecked() ? CheckedSkin : UncheckedSkin;
}

} // namespace Drawing
