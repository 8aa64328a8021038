#pragma once

#include <QWidget>

class QCheckBox;
class Registry;

// The "General" page of the options: confirmation before each rename, closing after renaming.
class CInteractionDlg : public QWidget {
    Q_OBJECT

public:
    enum : int { TemplateId = 1153, ConfirmId = 1006, QuitId = 1008 };

    CInteractionDlg(Registry& root, QWidget* parent = nullptr);

    // Writes "confirm" and "quit" as 1 or 0 and clears the changed mark.
    void Apply();
    bool IsChanged() const { return changed; }

signals:
    void Changed();

private:
    Registry& root;
    QCheckBox* quit = nullptr;
    QCheckBox* confirm = nullptr;
    bool changed = false;
};
