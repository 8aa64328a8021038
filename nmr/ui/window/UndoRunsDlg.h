#pragma once

#include "engine/UndoRun.h"

#include <QDialog>

class QTreeWidget;

// "Undo Last Renames" with more than one run kept: the runs, newest first and the newest chosen,
// so that an older run (one interrupted before the last, say) can be taken back as well.
class CUndoRunsDlg : public QDialog {
    Q_OBJECT

public:
    CUndoRunsDlg(const std::vector<KeptRun>& runs, QWidget* parent);
    // The number of the chosen run (1: the newest); 0 with none.
    int ChosenRun() const;
    QTreeWidget* Runs() const { return list; }

private:
    QTreeWidget* list;
};
