#pragma once

#include <QObject>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QWidget;
namespace Drawing {
class CBmpBar;
}
struct WindowState;

// The three bars of the rename window's left column: the banner with the window's menu (the
// entries a system menu holds elsewhere), the "Process:" check boxes, and the command buttons.
// The window wires them; this only builds and holds them.
class WindowBars : public QObject {
    Q_OBJECT

public:
    enum : int {
        FilesId = 1002,
        FoldersId = 1003,
        SubfoldersId = 1004,
        CreateDropletId = 1005,
        SaveFileListId = 1007,
        MultiStepId = 1078,
        ProcessBarId = 1124,
        BottomBarId = 1125,
        BannerId = 1166,
        SaveId = 1,
        AboutCommand = 16,
        SelectFontCommand = 17,
        UndoLastRenamesCommand = 18,
    };

    // window gets the menu's Alt+Space shortcut; column holds the bars.
    WindowBars(QWidget* window, QWidget* column);

    // The "Process:" check boxes from and into the state.
    void ReadProcess(WindowState& state) const;
    void PutProcess(const WindowState& state);
    // The droplet modes offer "Save" in the place of the normal mode's three commands.
    void ShowDropletButtons(bool dropletMode);
    void ShowStepsCaption(bool stepsShown);

    Drawing::CBmpBar* banner = nullptr;
    QMenu* menu = nullptr;
    QAction* selectFont = nullptr;
    QAction* about = nullptr;
    QAction* undoLastRenames = nullptr;
    QPushButton* menuButton = nullptr;
    Drawing::CBmpBar* processBar = nullptr;
    QCheckBox* files = nullptr;
    QCheckBox* folders = nullptr;
    QCheckBox* subfolders = nullptr;
    Drawing::CBmpBar* bottomBar = nullptr;
    QPushButton* createDroplet = nullptr;
    QPushButton* saveList = nullptr;
    QPushButton* multiStep = nullptr;
    QPushButton* save = nullptr;

private:
    void BuildBanner(QWidget* window, QWidget* column);
    void BuildProcessBar(QWidget* column);
    void BuildBottomBar(QWidget* column);
};
