/*
 * Chains the rename window's focus order through QWidget::setTabOrder, taking each widget from the
 * step strip, the bars, the action picker and the list. Widgets are linked in the order of the
 * list below, each after the one before it.
 */
#include "ui/window/WindowKeys.h"

#include "ui/list/ListDlg.h"
#include "ui/list/ListOrderBar.h"
#include "ui/window/ActionPicker.h"
#include "ui/window/MultiStepDlg.h"
#include "ui/window/WindowBars.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

namespace WindowKeys {

void SetTabOrder(CMultiStepDlg& steps, WindowBars& bars, ActionPicker& picker, CListDlg& list)
{
    const QList<QWidget*> order{
        steps.List(),
        steps.Button(CMultiStepDlg::AddId),
        steps.Button(CMultiStepDlg::RemoveId),
        steps.Button(CMultiStepDlg::UpId),
        steps.Button(CMultiStepDlg::DownId),
        bars.menuButton,
        picker.CategoryCombo(),
        picker.ActionCombo(),
        bars.files,
        bars.folders,
        bars.subfolders,
        bars.createDroplet,
        bars.saveList,
        bars.multiStep,
        bars.save,
        list.OrderBar()->Combo(),
        list.View(),
        list.Button(CListDlg::OptionsId),
        list.Button(CListDlg::AddFilesId),
        list.Button(CListDlg::AddFolderId),
        list.Button(CListDlg::RemoveId),
        list.Button(CListDlg::RemoveAllId),
        list.Button(CListDlg::DetachId),
        list.Button(CListDlg::PerformRenamesId),
    };
    QWidget* previous = nullptr;
    // A null entry is skipped, and the next widget is linked to the last non-null one, so a
    // control that does not exist leaves no gap in the chain.
    for (QWidget* next : order) {
        if (!next)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace WindowKeys
