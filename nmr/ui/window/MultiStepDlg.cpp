/*
 * Lists a chain's steps as rows, each row holding a pointer to its child node of the host's
 * settings root, and edits that chain through the host. The commands follow one order:
 * BeforeChange saves the shown panel into the selected step, the root's children change,
 * RefreshSteps rebuilds the rows, SelectQuietly picks the row to keep, and AfterChange asks the
 * host to show it. The quiet flag keeps rebuilds and programmatic selections away from the
 * save-and-show path of OnSelectionChanged.
 */
#include "ui/window/MultiStepDlg.h"

#include "drawing/ODButton.h"

#include "drawing/ControlTags.h"

#include "settings/StringTable.h"
#include "settings/Registry.h"
#include "ui/window/WindowHost.h"
#include "platform/Translate.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {


QFrame* EtchedLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

CMultiStepDlg::CMultiStepDlg(StepHost& host, QWidget* parent) : QWidget(parent), host(host)
{
    setProperty("controlId", static_cast<int>(TemplateId));
    setObjectName(QStringLiteral("multiStepPanel"));
    BuildControls();
    // Set after BuildControls, since StripWidth reads the layout's margins and the button row's
    // size hint.
    setFixedWidth(StripWidth());
}

void CMultiStepDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 4, 6);
    layout->setSpacing(4);

    list = Drawing::Tagged(new QTreeWidget(this), StepListId);
    list->setColumnCount(1);
    list->setHeaderLabels({Tr("Step")});
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(true);
    layout->addWidget(list, 1);
    // The selection, not the current item: it is complete when this signal comes.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMultiStepDlg::OnSelectionChanged);

    layout->addWidget(Drawing::Tagged(EtchedLine(this), SeparatorId));
    buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(2);
    addButton = Drawing::Tagged(new Drawing::CODButton(QStringLiteral("+"), this), AddId);
    removeButton = Drawing::Tagged(new Drawing::CODButton(QStringLiteral("-"), this), RemoveId);
    upButton = Drawing::Tagged(new Drawing::CODButton(Tr("&Up"), this), UpId);
    downButton = Drawing::Tagged(new Drawing::CODButton(Tr("Do&wn"), this), DownId);
    addButton->setAccessibleName(Tr("Add Step"));
    removeButton->setAccessibleName(Tr("Remove Step"));
    list->setAccessibleName(Tr("Steps"));
    for (QPushButton* button : {addButton, removeButton, upButton, downButton}) {
        // An auto-default button would take Return while focused; these leave it to the window.
        button->setAutoDefault(false);
        button->setMinimumWidth(0);
        buttonRow->addWidget(button);
    }
    layout->addLayout(buttonRow);
    layout->addWidget(EtchedLine(this));
    connect(addButton, &QPushButton::clicked, this, &CMultiStepDlg::AddStep);
    connect(removeButton, &QPushButton::clicked, this, &CMultiStepDlg::RemoveStep);
    connect(upButton, &QPushButton::clicked, this, &CMultiStepDlg::MoveStepUp);
    connect(downButton, &QPushButton::clicked, this, &CMultiStepDlg::MoveStepDown);
    // Even with no rows, Remove follows the root's child count.
    UpdateButtons();
}

int CMultiStepDlg::StripWidth() const
{
    // As wide as the template, or wider where the buttons' captions need it ("Vers le haut").
    const QMargins margins = layout()->contentsMargins();
    // A horizontal dialog unit is a quarter of the average character width: at 7 px, 127 * 7 / 4
    // gives 222 px. The button row's hint plus the 6 + 4 px margins wins when it is wider.
    return std::max(TemplateWidthUnits * QFontMetrics(font()).averageCharWidth() / 4,
                    buttonRow->sizeHint().width() + margins.left() + margins.right());
}

QAbstractButton* CMultiStepDlg::Button(int controlId) const
{
    for (QPushButton* button : {addButton, removeButton, upButton, downButton})
        if (button->property("controlId").toInt() == controlId)
            return button;
    return nullptr;
}

// ---- rows ----

Registry* CMultiStepDlg::NodeOf(const QTreeWidgetItem* item)
{
    // Rows hold raw pointers to nodes the root owns; every change to the root's children is
    // followed by RefreshSteps, which rebuilds the rows.
    return item ? static_cast<Registry*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

int CMultiStepDlg::RowCount() const
{
    return list->topLevelItemCount();
}

int CMultiStepDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // With single selection, the first selected item is the only one.
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.constFirst());
}

Registry* CMultiStepDlg::StepAt(int row) const
{
    return NodeOf(list->topLevelItem(row));
}

Registry* CMultiStepDlg::CurrentStep() const
{
    const int row = SelectedRow();
    // With no rows, topLevelItem(0) is null, and so is the result.
    return StepAt(row < 0 ? 0 : row);
}

void CMultiStepDlg::RefreshSteps()
{
    // Clamped to the last row below: with 3 remembered and 2 rows left, row 1 is selected; with no
    // rows, min gives -1 and nothing is selected.
    const int remembered = std::max(SelectedRow(), 0);
    Registry& root = host.SettingsRoot();
    {
        // Clearing drops the selection; without quiet, that would save the panel into a step and
        // show a step mid-rebuild. std::exchange keeps an outer quiet in place.
        const bool wasQuiet = std::exchange(quiet, true);
        list->clear();
        for (int i = 0; i < root.ChildCount(); ++i) {
            Registry* step = root.Child(i);
            const QString name = step->ReadString(StringId::LastSelection);
            // A step of an action this build lacks keeps its name and values; it takes no part.
            const bool known = host.HasAction(name);
            auto* item = new QTreeWidgetItem(list, {known ? Tr(name) : Tr("%1 (not available)").arg(name)});
            // A name longer than the strip is cut with "..."; its tool tip gives it whole.
            item->setToolTip(0, item->text(0));
            if (!known)
                item->setForeground(0, list->palette().brush(QPalette::Disabled, QPalette::Text));
            item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(step)));
        }
        quiet = wasQuiet;
    }
    SelectQuietly(std::min(remembered, RowCount() - 1));
    if (isVisible())
        list->setFocus();
    UpdateButtons();
}

void CMultiStepDlg::SelectQuietly(int row)
{
    if (row < 0)
        return;
    const bool wasQuiet = std::exchange(quiet, true);
    list->setCurrentItem(list->topLevelItem(row));
    quiet = wasQuiet;
    UpdateButtons();
}

void CMultiStepDlg::UpdateButtons()
{
    const int row = SelectedRow();
    // Matches RemoveStep's guard, so the last step cannot be removed.
    removeButton->setEnabled(host.SettingsRoot().ChildCount() >= 2);
    upButton->setEnabled(row > 0);
    // Down needs a selected row that is not last: with 3 rows, row 2 disables it.
    downButton->setEnabled(row >= 0 && row < RowCount() - 1);
}

// A row the user selected: what the panel showed belongs to the step left; then the window shows
// the new step's action.
void CMultiStepDlg::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Programmatic selections only update the buttons; the caller saves and shows.
    if (quiet) {
        UpdateButtons();
        return;
    }
    const QModelIndexList left = deselected.indexes();
    if (selected.isEmpty()) {
        // A click beside the rows: the step shown stays selected.
        if (!left.isEmpty())
            SelectQuietly(left.constFirst().row());
        return;
    }
    UpdateButtons();
    // The panel is saved into the step that was deselected, since the selection already points at
    // the new one.
    if (!left.isEmpty())
        if (Registry* step = NodeOf(list->topLevelItem(left.constFirst().row())))
            host.SaveCurrentPanel(*step);
    host.ShowCurrentStep();
}

// ---- commands ----

void CMultiStepDlg::BeforeChange()
{
    if (Registry* step = CurrentStep())
        host.SaveCurrentPanel(*step);
}

void CMultiStepDlg::AfterChange()
{
    UpdateButtons();
    host.ShowCurrentStep();
}

// The new step duplicates the selected one, action included.
void CMultiStepDlg::AddStep()
{
    BeforeChange();
    Registry& root = host.SettingsRoot();
    Registry& source = host.CurrentSettings();
    // Named by the count before adding: with three steps, "3".
    auto* step = new Registry(&root, QString::number(root.ChildCount())); // owned by the root
    source.CopyValuesTo(*step);
    RefreshSteps();
    // RefreshSteps kept the old row; the added step's row is then taken to be the last.
    SelectQuietly(RowCount() - 1);
    AfterChange();
}

// A chain never loses its last step this way.
void CMultiStepDlg::RemoveStep()
{
    const int row = SelectedRow();
    Registry& root = host.SettingsRoot();
    if (row < 0 || root.ChildCount() < 2)
        return;
    // The removed step's parameters go with it; nothing is saved into the step that takes its row.
    root.RemoveChild(StepAt(row));
    RefreshSteps();
    // Removing row 2 of 3 selects row 1.
    SelectQuietly(std::min(row, RowCount() - 1));
    AfterChange();
}

void CMultiStepDlg::MoveStepUp()
{
    const int row = SelectedRow();
    if (row <= 0)
        return;
    BeforeChange();
    host.SettingsRoot().MoveChildUp(StepAt(row));
    // Selecting first matters: RefreshSteps keeps the selected row, so the moved step stays
    // selected after the rebuild (row 2 up: select 1, refresh keeps 1).
    SelectQuietly(row - 1);
    RefreshSteps();
    AfterChange();
}

void CMultiStepDlg::MoveStepDown()
{
    const int row = SelectedRow();
    if (row < 0 || row >= RowCount() - 1)
        return;
    BeforeChange();
    host.SettingsRoot().MoveChildDown(StepAt(row));
    // As in MoveStepUp, the selection goes to the moved step's new row before the rebuild keeps
    // it.
    SelectQuietly(row + 1);
    RefreshSteps();
    AfterChange();
}
