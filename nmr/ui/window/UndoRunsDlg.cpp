/*
 * Lists the kept runs in a four-column tree, one row per run in the order given, for the user to
 * accept with Undo or a double click. Each row carries its run's number in column 0 under
 * Qt::UserRole, and ChosenRun reads it back from the current row. Rows of runs that could not be
 * read show the error and cannot be selected.
 */
#include "ui/window/UndoRunsDlg.h"

#include "platform/FileNames.h"
#include "drawing/FieldLabels.h"
#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CUndoRunsDlg::CUndoRunsDlg(const std::vector<KeptRun>& runs, QWidget* parent)
    : QDialog(parent), list(new QTreeWidget(this))
{
    setWindowTitle(Tr("Undo Last Renames"));
    Drawing::ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Tr("Choose the run to take back:"), this));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({Tr("When"), Tr("Items"), Tr("Folder"),
                           Tr("State")});
    for (const KeptRun& run : runs) {
        auto* row = new QTreeWidgetItem(list);
        // The number is stored on every row, readable or not, so ChosenRun needs no mapping from
        // row index to run.
        row->setData(0, Qt::UserRole, run.number);
        if (!run.error.isEmpty()) {
            row->setText(0, Tr("(cannot be read)"));
            row->setText(2, run.error);
            // Clearing the selectable flag keeps an unreadable run from being chosen; continue
            // leaves its count and state columns empty.
            row->setFlags(row->flags() & ~Qt::ItemIsSelectable);
            continue;
        }
        // timeMs is milliseconds since the epoch, shown in local time to the second, year first.
        row->setText(0, QDateTime::fromMSecsSinceEpoch(run.contents.timeMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        row->setText(1, QString::number(run.contents.ItemCount()));
        row->setText(2, Platform::DecodeName(run.contents.Folder()));
        // The state column stays empty unless the run was interrupted.
        row->setText(3, run.contents.Interrupted() ? Tr("interrupted") : QString());
    }
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    // Only the first row is made current, and only if selectable; otherwise nothing starts current
    // and ChosenRun gives 0 until the user picks a row.
    if (list->topLevelItemCount() > 0 && (list->topLevelItem(0)->flags() & Qt::ItemIsSelectable))
        list->setCurrentItem(list->topLevelItem(0));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Tr("Undo"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts at once; ChosenRun still gives 0 if the current row is not selected.
    connect(list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    Drawing::PrepareKeyboard(*this);
    // The width never goes below 560 pixels however narrow the columns; the height is what the
    // layout asks for.
    resize(std::max(sizeHint().width(), 560), sizeHint().height());
}

int CUndoRunsDlg::ChosenRun() const
{
    const QTreeWidgetItem* row = list->currentItem();
    // The row must be selected as well as current, so a deselected or unselectable current row
    // gives 0.
    return row && row->isSelected() ? row->data(0, Qt::UserRole).toInt() : 0;
}
