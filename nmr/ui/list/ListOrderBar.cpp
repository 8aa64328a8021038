/*
 * Keeps a combo of orderings and the list header's sort indicator in step with the order
 * FileListModel holds. A header click or a combo choice sets the model's order, and ShowOrder then
 * rebuilds both views from the model, so the model is the only place the order is kept. ShowOrder
 * runs again on every change of order and on every model reset.
 */
#include "ui/list/ListOrderBar.h"

#include "ui/list/FileListModel.h"
#include "platform/Translate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>

ListOrderBar::ListOrderBar(FileListModel& model, QHeaderView& header, QWidget* parent)
    : QWidget(parent), model(model), header(header), combo(new QComboBox(this))
{
    setObjectName(QStringLiteral("listOrder"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    combo->setObjectName(QStringLiteral("listOrderCombo"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setToolTip(Tr("The order of the rows; a click on a column's title orders by it, a second click reverses"));
    layout->addWidget(combo);
    layout->addStretch(1);
    header.setSectionsClickable(true);
    header.setSortIndicatorShown(true);
    // Section -1 shows no indicator until ShowOrder sets one from the model.
    header.setSortIndicator(-1, Qt::AscendingOrder);
    connect(&header, &QHeaderView::sortIndicatorChanged, this, [this](int section, Qt::SortOrder order) {
        this->model.SetOrder(this->model.KeyOfColumn(section), order);
        ShowOrder(); // a click on a column that orders nothing takes the indicator back
    });
    connect(combo, &QComboBox::activated, this, &ListOrderBar::Choose);
    connect(&model, &FileListModel::orderChanged, this, &ListOrderBar::ShowOrder);
    // A reset may bring new columns, so the combo's entries are rebuilt.
    connect(&model, &QAbstractItemModel::modelReset, this, &ListOrderBar::ShowOrder);
    ShowOrder();
}

void ListOrderBar::ShowOrder()
{
    // With signals blocked, rebuilding the combo and moving the indicator do not loop back into
    // SetOrder.
    const QSignalBlocker blockCombo(combo);
    const QSignalBlocker blockHeader(&header);
    combo->clear();
    // Entry 0 is always the action's order; each column's entry follows it.
    combo->addItem(Tr("List order: as the action numbers"), int(FileListModel::ByAction));
    for (int column = 0; column < model.columnCount(); ++column) {
        const int key = model.KeyOfColumn(column);
        const QString text = key == FileListModel::ByName      ? Tr("List order: by current name")
                             : key == FileListModel::ByNewName ? Tr("List order: by new name")
                             : key == FileListModel::ByFolder  ? Tr("List order: by folder")
                                                               : Tr("List order: by %1").arg(model.headerData(column, Qt::Horizontal).toString());
        combo->addItem(text, key);
    }
    const int current = combo->findData(model.Order());
    // current > 0 skips the action's order, which has no reversed wording; an order not found (-1)
    // falls back to entry 0.
    if (current > 0 && model.Direction() == Qt::DescendingOrder)
        combo->setItemText(current, Tr("%1, reversed").arg(combo->itemText(current)));
    combo->setCurrentIndex(std::max(current, 0));
    const int column = model.ColumnOfKey(model.Order());
    header.setSortIndicator(column, model.Direction());
    header.viewport()->update();
}

void ListOrderBar::Choose(int comboIndex)
{
    // A combo choice always starts ascending; a second header click reverses it.
    model.SetOrder(combo->itemData(comboIndex).toInt(), Qt::AscendingOrder);
    ShowOrder();
}
