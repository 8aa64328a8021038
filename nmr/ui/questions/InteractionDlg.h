#pragma once

#include <QWidget>

class QCheckBox;
class Registry;

// The "General" page of the options: confirmation before each rename, closing after renaming,
// keeping the renamed items in the list (which, when on, keeps the window open too).
class CInteractionDlg : public QWidget {
    Q_OBJECT

public:
    enum : int { TemplateId = 1153, ConfirmId = 1006, QuitId = 1008, KeepId = 1010 };

    CInteractionDlg(Registry& root, QWidget* parent = nullptr);

    // Writes "confirm", "quit" and "keepRenamed" as 1 or 0 and clears the changed mark.
    void Apply();
    bool IsChanged() const { return changed; }

signals:
    void Changed();

private:
    Registry& root;
    QCheckBox* quit = nullptr;
    QCheckBox* confirm = nullptr;
    QCheckBox* keep = nullptr;
    bool changed = false;
};
