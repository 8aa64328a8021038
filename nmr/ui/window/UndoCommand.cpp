/*
 * Takes one kept run back and reports the result in a message box. A refusal shows as a warning
 * and a full undo as information. A partial undo shows as a warning whose details list each item
 * left, with its reason. With more than one run kept, CUndoRunsDlg picks which run.
 */
#include "ui/window/UndoCommand.h"

#include "engine/UndoRun.h"
#include "platform/FileNames.h"
#include "ui/window/UndoRunsDlg.h"
#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QFile>
#include <QMessageBox>
#include <QStringList>

namespace {

QString TakenBack(int count)
{
    // The singular text takes no number; the plural puts the count in, so 3 gives "3 items taken
    // back.".
    return count == 1 ? Tr("1 item taken back.") : Tr("%1 items taken back.").arg(count);
}

QString PartlyTakenBack(int count, qsizetype left)
{
    // left comes from report.left.size(), hence qsizetype.
    return count == 1 ? Tr("1 item taken back; %1 not (details below).").arg(left)
                      : Tr("%1 items taken back; %2 not (details below).").arg(count).arg(left);
}

} // namespace

void UndoLastRenames(QWidget* parent)
{
    // Run 1 is the newest; with zero or one run kept it is asked for without a dialog.
    int number = 1;
    if (const std::vector<KeptRun> runs = ListKeptRuns(); runs.size() > 1) {
        CUndoRunsDlg choice(runs, parent);
        // ChosenRun gives 0 when no selectable row is current, and that is treated like Cancel.
        if (choice.exec() != QDialog::Accepted || choice.ChosenRun() == 0)
            return;
        number = choice.ChosenRun();
    }
    const UndoReport report = UndoRun(number);
    const QString caption = Tr("Undo Last Renames");
    // A non-empty refusal means nothing was taken back, so it is shown alone.
    if (!report.refusal.isEmpty()) {
        Drawing::ShowMessage(QMessageBox::Warning, parent, caption,
                             Tr("Nothing was taken back: %1").arg(report.refusal));
        return;
    }
    if (report.left.empty()) {
        Drawing::ShowMessage(QMessageBox::Information, parent, caption,
                             TakenBack(report.restored));
        return;
    }
    QStringList lines;
    // Each detail line is the decoded path, a colon, then the reason that item stayed.
    for (const UndoReport::LeftAlone& item : report.left)
        lines << Platform::DecodeName(item.path) + QStringLiteral(": ") + item.reason;
    QMessageBox box(QMessageBox::Warning, caption,
                    PartlyTakenBack(report.restored, report.left.size()),
                    QMessageBox::Ok, parent);
    Drawing::ApplyDialogLook(box);
    box.setDetailedText(lines.join(u'\n'));
    Drawing::KeepTitleWhole(box);
    box.exec();
}
