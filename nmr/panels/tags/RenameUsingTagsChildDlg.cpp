/*
 * Lays out RowCount rows, each a button and a label, on an inner content widget that can be taller
 * and wider than the list; ScrollTo moves that widget up to scroll. ShowCategory fills the first
 * rows from a catalogue category and hides the rest, then LayOutRows places every row. Font, style
 * and size changes lay the rows out again and call onResized, so the owner can redo its scroll
 * bar. A button click sends the button's caption to onPlaceholder.
 */
#include "panels/tags/RenameUsingTagsChildDlg.h"

#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"

#include "actions/tags/ImagePattern.h"
#include "drawing/ControlTags.h"
#include "platform/Translate.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Labels are numbered 1198 to 1207, then 1210 to 1217 (1208 and 1209 are taken in the panel).
int LabelId(int row)
{
    return row < 10 ? 1198 + row : 1210 + (row - 10);
}

} // namespace

CRenameUsingTagsChildDlg::CRenameUsingTagsChildDlg(QWidget* parent,
                                                   const std::vector<PlaceholderCatalogue::Category>* placeholders,
                                                   bool tagged)
    : QWidget(parent), catalogue(placeholders ? *placeholders : ImagePattern::Catalogue())
{
    if (tagged)
        Drawing::Tagged(this, 1097);
    setObjectName(QStringLiteral("placeholderList"));
    content = new QWidget(this);
    for (int row = 0; row < RowCount; ++row) {
        buttons[row] = new Drawing::CODButton(QStringLiteral("<Tag%1>").arg(row + 1), content);
        buttons[row]->setFocusPolicy(Qt::NoFocus); // the caret stays in the pattern
        labels[row] = new Drawing::CODLabel(QStringLiteral("Tag%1 Info").arg(row + 1), content);
        if (tagged) {
            Drawing::Tagged(buttons[row], FirstButtonId + row);
            Drawing::Tagged(labels[row], LabelId(row));
        }
        QPushButton* button = buttons[row];
        // Capturing the button, not its row, sends the caption it has at click time, which
        // ShowCategory rewrites for each category.
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (onPlaceholder)
                onPlaceholder(button->text());
        });
    }
    // The catalogue must not be empty, because front() is read.
    ShowCategory(catalogue.front().name);
}

void CRenameUsingTagsChildDlg::ShowCategory(const QString& name)
{
    const PlaceholderCatalogue::Category* category = PlaceholderCatalogue::Find(catalogue, name);
    if (!category)
        return;
    for (int row = 0; row < RowCount; ++row) {
        // Rows past the category's item count are hidden; a category with more than RowCount items
        // shows only its first 18.
        const bool shown = row < static_cast<int>(category->items.size());
        if (shown) {
            buttons[row]->setText(category->items[row].placeholder);
            labels[row]->setText(Tr(category->items[row].description));
        }
        buttons[row]->setVisible(shown);
        labels[row]->setVisible(shown);
    }
    LayOutRows();
}

void CRenameUsingTagsChildDlg::LayOutRows()
{
    // Rows 21 dialog units apart; a dialog unit is an eighth of the font's height.
    const int rowHeight = (21 * fontMetrics().height() + 4) / 8;
    int buttonWidth = 0;
    // Only the shown buttons count, so the button column is as wide as the current category's
    // widest placeholder.
    for (QPushButton* button : buttons)
        if (!button->isHidden())
            buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    // The cap at rowHeight - 2 keeps at least a two-pixel gap between rows.
    const int buttonHeight = std::min(rowHeight - 2, buttons[0]->sizeHint().height());
    const int labelLeft = 4 + buttonWidth + 8;
    // Labels reach at least the list's right edge; a wider label makes the content wider than the
    // list.
    int labelWidth = width() - labelLeft;
    for (QLabel* label : labels)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (int row = 0; row < RowCount; ++row) {
        const int y = 4 + row * rowHeight;
        buttons[row]->setGeometry(4, y, buttonWidth, buttonHeight);
        labels[row]->setGeometry(labelLeft, y, labelWidth, buttonHeight);
    }
    // The height covers all 18 rows, hidden ones included, plus the 40 pixels the picker also adds
    // below the last button.
    content->resize(labelLeft + labelWidth, 4 + RowCount * rowHeight + 40);
}

int CRenameUsingTagsChildDlg::ContentBottom() const
{
    int bottom = 0;
    for (QPushButton* button : buttons)
        if (!button->isHidden())
            bottom = std::max(bottom, button->geometry().bottom() + 1);
    return bottom;
}

void CRenameUsingTagsChildDlg::ScrollTo(int position)
{
    // A negative y moves the content up: position 30 shows the list from 30 pixels below its top.
    content->move(0, -position);
}

void CRenameUsingTagsChildDlg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window's font arrives after the rows were placed; their sizes follow it.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        LayOutRows();
        if (onResized)
            onResized();
    }
}

void CRenameUsingTagsChildDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width changes the room for the labels, so the rows are placed again before the owner
    // redoes its scroll bar.
    LayOutRows();
    if (onResized)
        onResized();
}
