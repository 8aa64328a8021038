/*
 * Builds the three framed bars of the window's column: a banner with the menu button, a bar of
 * process check boxes and a bar of action buttons. The constructor builds them in that order, and
 * each bar and most of its controls are tagged with a control id through Drawing::Tagged. Each
 * menu action carries its command id in its data. ReadProcess and PutProcess carry the process
 * check boxes to and from WindowState as 0 or 1. ShowDropletButtons and ShowStepsCaption only
 * change what the bottom bar shows.
 */
#include "ui/WindowBars.h"

#include "actions/framework/ControlTags.h"
#include "ui/WindowState.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

// The frame is drawn as a styled panel and paints its own palette background, so the bar does not
// show the column behind it.
QFrame* Bar(QWidget* parent, int controlId)
{
    auto* bar = Drawing::Tagged(new QFrame(parent), controlId);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    return bar;
}

} // namespace

// The object is parented to the window, so it lives as long as the window does; the bars
// themselves are children of column.
WindowBars::WindowBars(QWidget* window, QWidget* column) : QObject(window)
{
    BuildBanner(window, column);
    BuildProcessBar(column);
    BuildBottomBar(column);
}

void WindowBars::BuildBanner(QWidget* window, QWidget* column)
{
    banner = Bar(column, BannerId);
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->addWidget(new QLabel(QStringLiteral("<b>Nomora 5</b>"), banner));
    layout->addStretch(1);
    // The menu belongs to the window, not the banner, and each action stores its command as an int
    // in data(), so a handler can tell the actions apart by data() alone.
    menu = new QMenu(window);
    selectFont = menu->addAction(QStringLiteral("Select Font..."));
    selectFont->setData(static_cast<int>(SelectFontCommand));
    undoLastRenames = menu->addAction(QStringLiteral("Undo Last Renames"));
    undoLastRenames->setData(static_cast<int>(UndoLastRenamesCommand));
    menu->addSeparator();
    about = menu->addAction(QStringLiteral("About Nomora..."));
    about->setData(static_cast<int>(AboutCommand));
    auto* button = new QToolButton(banner);
    button->setObjectName(QStringLiteral("menuButton"));
    button->setText(QStringLiteral("Menu"));
    button->setToolTip(QStringLiteral("Menu (Alt+Space)"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(button);
    // Alt+Space works anywhere in the window, not only when the banner has focus, and opens the
    // same menu that clicking the button opens.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+Space")), window);
    connect(shortcut, &QShortcut::activated, button, &QToolButton::showMenu);
}

void WindowBars::BuildProcessBar(QWidget* column)
{
    processBar = Bar(column, ProcessBarId);
    auto* layout = new QHBoxLayout(processBar);
    layout->setContentsMargins(6, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(QStringLiteral("Process:"), processBar));
    files = Drawing::Tagged(new QCheckBox(QStringLiteral("Files"), processBar), FilesId);
    folders = Drawing::Tagged(new QCheckBox(QStringLiteral("Folders"), processBar), FoldersId);
    subfolders = Drawing::Tagged(new QCheckBox(QStringLiteral("Subfolders and their contents"), processBar), SubfoldersId);
    for (QCheckBox* check : {files, folders, subfolders})
        layout->addWidget(check);
    layout->addStretch(1);
}

void WindowBars::BuildBottomBar(QWidget* column)
{
    bottomBar = Bar(column, BottomBarId);
    auto* layout = new QHBoxLayout(bottomBar);
    layout->setContentsMargins(8, 6, 8, 6);
    createDroplet = Drawing::Tagged(new QPushButton(QStringLiteral("Create Droplet..."), bottomBar), CreateDropletId);
    saveList = Drawing::Tagged(new QPushButton(QStringLiteral("Save File List..."), bottomBar), SaveFileListId);
    multiStep = Drawing::Tagged(new QPushButton(QStringLiteral("Show Multi-Step Interface"), bottomBar), MultiStepId);
    save = Drawing::Tagged(new QPushButton(QStringLiteral("Save"), bottomBar), SaveId);
    // With autoDefault off, a focused button never becomes the default button, so Enter does not
    // press it.
    for (QPushButton* button : {createDroplet, saveList, multiStep, save}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

// Each check box is written as 1 or 0, and PutProcess takes any nonzero value as checked.
void WindowBars::ReadProcess(WindowState& state) const
{
    state.files = files->isChecked() ? 1 : 0;
    state.folders = folders->isChecked() ? 1 : 0;
    state.subfolders = subfolders->isChecked() ? 1 : 0;
}

void WindowBars::PutProcess(const WindowState& state)
{
    files->setChecked(state.files != 0);
    folders->setChecked(state.folders != 0);
    subfolders->setChecked(state.subfolders != 0);
}

// In droplet mode only Save is shown; otherwise Save is hidden and the other three buttons are
// shown.
void WindowBars::ShowDropletButtons(bool dropletMode)
{
    createDroplet->setVisible(!dropletMode);
    saveList->setVisible(!dropletMode);
    multiStep->setVisible(!dropletMode);
    save->setVisible(dropletMode);
}

void WindowBars::ShowStepsCaption(bool stepsShown)
{
    multiStep->setText(stepsShown ? QStringLiteral("Hide Multi-Step Interface") : QStringLiteral("Show Multi-Step Interface"));
}
