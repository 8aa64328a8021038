/*
 * A QLabel that draws its own plain text through DrawCaption and leaves rich text and pixmaps to
 * QLabel. A single unwrapped line may also shrink below the width of its text.
 */
#include "ui/drawing/ODLabel.h"

#include "ui/drawing/Caption.h"

#include <QPainter>
#include <QTextDocument>

namespace Drawing {

CODLabel::CODLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

QSize CODLabel::minimumSizeHint() const
{
    if (wordWrap() || !pixmap().isNull())
        return QLabel::minimumSizeHint();
    // One line may be cut short; it keeps the height of its text.
    const QFontMetrics metrics(font());
    // For example, with an average character width of 7 the minimum width is at most 42 pixels,
    // however long the line is.
    return QSize(std::min(QLabel::minimumSizeHint().width(), 6 * metrics.averageCharWidth()),
                 QLabel::minimumSizeHint().height());
}

void CODLabel::paintEvent(QPaintEvent* event)
{
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (rich || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // With no horizontal alignment set, the text is drawn from the left.
    int flags = static_cast<int>(horizontal ? horizontal : Qt::AlignLeft);
    if (wordWrap())
        flags |= Qt::TextWordWrap | static_cast<int>(alignment() & Qt::AlignVertical_Mask);
    else
        flags |= Qt::AlignVCenter | Qt::TextSingleLine;
    // With a buddy, an & in the text marks the shortcut letter.
    if (buddy())
        flags |= Qt::TextShowMnemonic;
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    DrawCaption(*this, painter, area, text(), flags);
}

} // namespace Drawing
