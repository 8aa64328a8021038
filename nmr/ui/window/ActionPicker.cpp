/*
 * Lets the user pick a category and then an action, and shows that action's panel in the area
 * below. Choosing a category refills the action list with the catalogue's panels, each stored as
 * row data; choosing a row shows its panel, making its widget on first use, and emits
 * ActionChosen. Changes made in code run with the signals blocked or under a guard flag, so each
 * change shows a panel once. A name no panel has shows a text naming it instead.
 */
#include "ui/window/ActionPicker.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/Catalogue.h"
#include "drawing/ControlTags.h"
#include "drawing/Mnemonics.h"
#include "panels/framework/RenameDlg.h"
#include "ui/window/MenuKeys.h"
#include "platform/Translate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Sets a flag while the handler it guards runs, however it returns.
class Guard {
public:
    // The destructor sets the flag back to false rather than to its earlier value.
    explicit Guard(bool& flag) : flag(flag) { flag = true; }
    ~Guard() { flag = false; }

private:
    bool& flag;
};

} // namespace

// Starts with both lists empty and the panel area holding only the hidden "unavailable" text;
// panels are added to it later by Show.
ActionPicker::ActionPicker(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* combos = new QVBoxLayout;
    combos->setContentsMargins(8, 0, 8, 0);
    categoryCombo = Drawing::Tagged(new QComboBox(this), CategoryComboId);
    actionCombo = Drawing::Tagged(new QComboBox(this), ActionComboId);
    actionCombo->setMaxVisibleItems(20);
    categoryCombo->setAccessibleName(Tr("Category"));
    actionCombo->setAccessibleName(Tr("Action"));
    combos->addWidget(categoryCombo);
    combos->addWidget(actionCombo);
    layout->addLayout(combos);
    // The filter lets arrow keys and the wheel browse a closed list, and makes Return confirm the
    // choice.
    categoryCombo->installEventFilter(this);
    actionCombo->installEventFilter(this);
    // Every index change made in code is either signal-blocked or guarded, so these handlers run
    // on the user's changes.
    connect(categoryCombo, &QComboBox::currentIndexChanged, this, &ActionPicker::OnCategoryChanged);
    connect(actionCombo, &QComboBox::currentIndexChanged, this, &ActionPicker::OnActionChanged);

    panelArea = new QWidget(this);
    panelArea->setObjectName(QStringLiteral("panelArea"));
    panelLayout = new QVBoxLayout(panelArea);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    unavailable = new QLabel(panelArea);
    unavailable->setObjectName(QStringLiteral("unavailableAction"));
    unavailable->setWordWrap(true);
    unavailable->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    unavailable->setContentsMargins(12, 12, 12, 12);
    unavailable->hide();
    panelLayout->addWidget(unavailable);
    // Stretch 1: the panel area takes all the height the lists leave.
    layout->addWidget(panelArea, 1);
}

bool ActionPicker::eventFilter(QObject* watched, QEvent* event)
{
    // Only keys and the wheel matter; asking for the list's view before that would make it, and
    // its making sends events here again.
    const bool key = event->type() == QEvent::KeyPress;
    auto* combo = qobject_cast<QComboBox*>(watched);
    // An open popup handles its own keys and wheel, so only closed lists are handled here.
    if (!combo || (!key && event->type() != QEvent::Wheel) || combo->view()->isVisible())
        return QWidget::eventFilter(watched, event);
    if (!key) {
        // The wheel is delivered to the combo directly with browsingByKeys set, so the resulting
        // ActionChosen leaves the focus in the list.
        Guard guard(browsingByKeys);
        combo->event(event);
        // Returning true stops the event from being delivered a second time.
        return true;
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        Guard guard(browsingByKeys);
        combo->event(event);
        return true;
    }
    // Eaten here, so no other handler sees the Return.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit ChoiceConfirmed();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ActionPicker::SetCatalogue(Catalogue& panels)
{
    catalogue = &panels;
    // Blocked so that filling the list starts no OnCategoryChanged; the action list stays empty
    // until an action is selected by name.
    const QSignalBlocker blocker(categoryCombo);
    categoryCombo->clear();
    for (int category : ActionTable::CategoryOrder())
        categoryCombo->addItem(Tr(ActionTable::CategoryName(category)), category);
    categoryCombo->setCurrentIndex(0);
}

// Returns -1 when the panel is not in the list, for example after another category was filled.
int ActionPicker::RowOf(CRenameDlg* panel) const
{
    // The combo shows the names translated: a row is found by its panel, not by its text.
    return actionCombo->findData(QVariant::fromValue(static_cast<void*>(panel)));
}

// Blocked so that clearing and filling fire no OnActionChanged; callers set the row themselves.
void ActionPicker::FillActionCombo(int category)
{
    const QSignalBlocker blocker(actionCombo);
    actionCombo->clear();
    for (CRenameDlg* panel : catalogue->ActionsOfCategory(category))
        actionCombo->addItem(Tr(panel->GetActionName()), QVariant::fromValue(static_cast<void*>(panel)));
}

void ActionPicker::OnCategoryChanged()
{
    // The guard also keeps SelectActionByName's own category change from picking an action here.
    if (handlingCategory || !catalogue)
        return;
    Guard guard(handlingCategory);
    FillActionCombo(categoryCombo->currentData().toInt());
    {
        const QSignalBlocker blocker(actionCombo);
        // Row 0 is set with signals blocked and OnActionChanged is called once directly below, so
        // the first panel is shown exactly once.
        actionCombo->setCurrentIndex(actionCombo->count() > 0 ? 0 : -1);
    }
    if (actionCombo->count() == 0) {
        // A category without actions leaves no panel behind to act on.
        unknownAction.clear();
        // Hides the previous panel and emits ActionChosen with null.
        Show(nullptr);
        return;
    }
    OnActionChanged();
}

void ActionPicker::SelectActionByName(const QString& name)
{
    // The catalogue must have been set, as it is used here without a check.
    CRenameDlg* panel = catalogue->FindActionByName(name);
    {
        // Guarded so the category change does not run OnCategoryChanged, which would pick and show
        // row 0's panel first.
        Guard guard(handlingCategory);
        const int index = categoryCombo->findData(catalogue->CategoryOfName(name));
        // A name in no known category (index -1) falls back to the first category.
        categoryCombo->setCurrentIndex(index < 0 ? 0 : index);
    }
    FillActionCombo(categoryCombo->currentData().toInt());
    // An unknown name leaves no row selected and keeps the name for the text that Show displays.
    if (!panel) {
        const QSignalBlocker blocker(actionCombo);
        actionCombo->setCurrentIndex(-1);
        unknownAction = name;
        Show(nullptr);
        return;
    }
    {
        const QSignalBlocker blocker(actionCombo);
        actionCombo->setCurrentIndex(RowOf(panel));
    }
    OnActionChanged();
}

void ActionPicker::OnActionChanged()
{
    if (handlingAction || !catalogue)
        return;
    Guard guard(handlingAction);
    auto* panel = static_cast<CRenameDlg*>(actionCombo->currentData().value<void*>());
    // No panel in the chosen row (none selected): the row goes back to the current panel's, when
    // it is listed, and that panel stays shown.
    if (!panel) {
        if (current) {
            const QSignalBlocker blocker(actionCombo);
            const int index = RowOf(current);
            if (index >= 0)
                actionCombo->setCurrentIndex(index);
        }
        return;
    }
    // A real panel replaces any unknown name, so the "unavailable" text goes.
    unknownAction.clear();
    Show(panel);
}

void ActionPicker::Show(CRenameDlg* panel)
{
    if (current && current->Widget())
        current->Widget()->hide();
    current = panel;
    // The text shows only for an unknown name; a category without actions shows an empty area.
    unavailable->setVisible(!panel && !unknownAction.isEmpty());
    unavailable->setText(Tr("The action \"%1\" is not available in this version of Nomora. "
                                        "Its settings are kept as they are.").arg(unknownAction));
    if (panel) {
        // A panel without a widget yet is made now, and only then is it added to the layout and
        // given its Tab order and access keys.
        const bool fresh = !panel->Widget();
        QWidget* widget = panel->EnsureCreated(panelArea);
        if (fresh) {
            panelLayout->addWidget(widget);
            // The panel's controls follow the action list in the Tab order, wherever the panel
            // was made in the window's life.
            QList<QWidget*> chain;
            // Walks the focus chain from the panel's widget, keeping its Tab-focusable
            // descendants, and stops on leaving its subtree.
            for (QWidget* next = widget->nextInFocusChain(); next != widget && widget->isAncestorOf(next);
                 next = next->nextInFocusChain())
                if (next->focusPolicy() & Qt::TabFocus)
                    chain << next;
            QWidget* previous = actionCombo;
            for (QWidget* control : chain) {
                // Chains them after the action list: action list, first control, second control,
                // and so on.
                QWidget::setTabOrder(previous, control);
                previous = control;
            }
            // Its access keys are the letters the rest of the window leaves free.
            QSet<QChar> taken = Drawing::TakenMnemonics(*window(), panelArea);
            taken.insert(QLatin1Char(MenuKeys::Letter)); // Alt+M opens the window's menu
            Drawing::AssignMnemonics(Drawing::MnemonicControls(*widget), taken);
        }
        widget->show();
    }
    // Emitted for a null panel too, so the window can refresh the preview.
    emit ActionChosen(panel);
}
