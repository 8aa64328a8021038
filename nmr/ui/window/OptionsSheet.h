#pragma once

#include <QDialog>

class CInteractionDlg;
class QPushButton;
class Registry;

// The "Options" sheet of the file list, bound to the settings root, with its "General" page.
class COptionsSheet : public QDialog {
    Q_OBJECT

public:
    enum : int { ApplyCommand = 12321 };

    COptionsSheet(Registry& root, QWidget* parent = nullptr);

    CInteractionDlg* GeneralPage() const { return general; }
    // Every page writes its values; OK does this and closes.
    void Apply();

private:
    CInteractionDlg* general = nullptr;
    QPushButton* applyButton = nullptr;
};
