#include "ui/window/UndoCommand.h"

#include "engine/UndoRun.h"
#include "platform/FileNames.h"
#include "ui/window/UndoRunsDlg.h"
#include "drawing/Look.h"

#include <QFile>
#include <QMessageBox>
#include <QStringList>

namespace {

QString ItemCount(int count)
{
    return QStringLiteral("%1 item%2").arg(count).arg(count == 1 ? "" : "s");
}

} // namespace

void UndoLastRenames(QWidget* parent)
{
    int number = 1;
    if (const std::vector<KeptRun> runs = ListKeptRuns(); runs.size() > 1) {
        CUndoRunsDlg choice(runs, parent);
        if (choice.exec() != QDialog::Accepted || choice.ChosenRun() == 0)
            return;
        number = choice.ChosenRun();
    }
    const UndoReport report = UndoRun(number);
    const QString caption = QStringLiteral("Undo Last Renames");
    if (!report.refusal.isEmpty()) {
        Drawing::ShowMessage(QMessageBox::Warning, parent, caption,
                             QStringLiteral("Nothing was taken back: ") + report.refusal);
        return;
    }
    if (report.left.empty()) {
        Drawing::ShowMessage(QMessageBox::Information, parent, caption,
                             ItemCount(report.restored) + QStringLiteral(" taken back."));
        return;
    }
    QStringList lines;
    for (const UndoReport::LeftAlone& item : report.left)
        lines << Platform::DecodeName(item.path) + QStringLiteral(": ") + item.reason;
    QMessageBox box(QMessageBox::Warning, caption,
                    ItemCount(report.restored) +
                        QStringLiteral(" taken back; %1 not (details below).").arg(report.left.size()),
                    QMessageBox::Ok, parent);
    Drawing::ApplyDialogLook(box);
    box.setDetailedText(lines.join(u'\n'));
    Drawing::KeepTitleWhole(box);
    box.exec();
}
