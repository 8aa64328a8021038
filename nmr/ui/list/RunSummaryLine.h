#pragma once

#include "drawing/ODLabel.h"

#include <functional>

class QWidget;

// The line above the list's buttons after a run that kept its items: "200 renamed, 3 skipped."
// and a link "Undo" that takes the run back.
class RunSummaryLine : public Drawing::CODLabel {
    Q_OBJECT

public:
    // Placed in the list panel, above its bottom bar; hidden until Show.
    explicit RunSummaryLine(QWidget& listPanel, QWidget& bottomBar);

    // "200 renamed, 3 skipped."
    static QString SummaryText(int renamed, int skipped);
    void Show(int renamed, int skipped);

    // What the link runs.
    std::function<void()> onUndo;
};
