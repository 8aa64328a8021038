/*
 * Builds the three bitmap strips of the rename window as children of column, each tagged with a
 * control id: the banner with its icon, title and menu button, the Process bar with three check
 * boxes, and the bottom bar with the save buttons. The constructor builds them top to bottom.
 * Afterwards the window moves the Process checks to and from WindowState through ReadProcess and
 * PutProcess. It switches the bottom buttons between normal and droplet mode with
 * ShowDropletButtons, and the multi-step caption with ShowStepsCaption. The menu's actions carry
 * their command numbers as data.
 */
#include "ui/window/WindowBars.h"

#include "drawing/ControlTags.h"
#include "ui/window/MenuKeys.h"
#include "ui/window/WindowState.h"

#include "drawing/BmpBar.h"
#include "drawing/BmpButton.h"
#include "drawing/CheckButton.h"
#include "drawing/Look.h"
#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"
#include "platform/Translate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

constexpr int BannerBitmap = 1075;
constexpr int ProcessBitmap = 1076;
constexpr int BottomBitmap = 1077;
// BarEdge draws the top edge of the Process and bottom bars, BannerEdge the bottom edge of the
// banner.
const QColor BarEdge(0xc2, 0xc7, 0xbc);
const QColor BannerEdge(0x15, 0x47, 0x7e);

// Creates a strip owned by parent, drawn from bitmapId, and returns it tagged with controlId.
Drawing::CBmpBar* Bar(QWidget* parent, int controlId, int bitmapId)
{
    return Drawing::Tagged(new Drawing::CBmpBar(bitmapId, parent), controlId);
}

} // namespace

// window owns this object as its QObject parent; the strips are children of column.
WindowBars::WindowBars(QWidget* window, QWidget* column) : QObject(window)
{
    BuildBanner(window, column);
    BuildProcessBar(column);
    BuildBottomBar(column);
}

void WindowBars::BuildBanner(QWidget* window, QWidget* column)
{
    banner = Bar(column, BannerId, BannerBitmap);
    banner->SetEdgeColour(Drawing::CBmpBar::Edge::Bottom, BannerEdge);
    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(10, 6, 6, 6);
    layout->setSpacing(8);
    auto* icon = new QLabel(banner);
    icon->setObjectName(QStringLiteral("bannerIcon"));
    const int iconSize = std::max(24, banner->fontMetrics().height() * 2);
    icon->setPixmap(Drawing::WindowIcon().pixmap(iconSize, iconSize));
    layout->addWidget(icon);
    auto* title = new Drawing::CODLabel(QStringLiteral("Nomora 5"), banner);
    title->setObjectName(QStringLiteral("bannerTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is 35% larger than the banner's font: 10 points becomes 13.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    title->setFont(titleFont);
    // Light text on the dark strip, whatever the window's own text colour.
    QPalette light = title->palette();
    light.setColor(QPalette::WindowText, QColor(0xf6, 0xf9, 0xfc));
    title->setPalette(light);
    layout->addWidget(title);
    layout->addStretch(1);
    menu = new QMenu(window);
    selectFont = menu->addAction(Tr("Select &Font..."));
    // Each action stores its command as an int in data, so the command can be read back from the
    // action itself.
    selectFont->setData(static_cast<int>(SelectFontCommand));
    undoLastRenames = menu->addAction(Tr("&Undo Last Renames"));
    undoLastRenames->setData(static_cast<int>(UndoLastRenamesCommand));
    // The separator sets About apart from the two working commands.
    menu->addSeparator();
    about = menu->addAction(Tr("&About Nomora..."));
    about->setData(static_cast<int>(AboutCommand));
    auto* button = new Drawing::CBmpButton(Tr("Menu"), banner);
    button->SetBitmaps(QStringLiteral("menu"), QStringLiteral("menu-pressed"), QStringLiteral("menu"));
    button->setObjectName(QStringLiteral("menuButton"));
    button->setMenu(menu);
    layout->addWidget(button);
    menuButton = button;
    MenuKeys::Attach(*button, *window);
}

void WindowBars::BuildProcessBar(QWidget* column)
{
    processBar = Bar(column, ProcessBarId, ProcessBitmap);
    processBar->SetEdgeColour(Drawing::CBmpBar::Edge::Top, BarEdge);
    auto* layout = new QHBoxLayout(processBar);
    layout->setContentsMargins(8, 5, 6, 5);
    layout->setSpacing(8);
    layout->addWidget(new Drawing::CODLabel(Tr("Process:"), processBar));
    files = Drawing::Tagged(new Drawing::CCheckButton(Tr("&Files"), processBar), FilesId);
    folders = Drawing::Tagged(new Drawing::CCheckButton(Tr("Fol&ders"), processBar), FoldersId);
    // The ampersand marks the Alt letter, here F, D and B; the bottom bar uses C, V, L and S, so
    // no two letters on the bars clash.
    subfolders = Drawing::Tagged(new Drawing::CCheckButton(Tr("Su&bfolders and their contents"), processBar),
                                 SubfoldersId);
    for (QCheckBox* check : {files, folders, subfolders})
        layout->addWidget(check);
    layout->addStretch(1);
}

void WindowBars::BuildBottomBar(QWidget* column)
{
    bottomBar = Bar(column, BottomBarId, BottomBitmap);
    bottomBar->SetEdgeColour(Drawing::CBmpBar::Edge::Top, BarEdge);
    auto* layout = new QHBoxLayout(bottomBar);
    layout->setContentsMargins(8, 7, 8, 7);
    layout->setSpacing(6);
    // Every bottom button is a CODButton on bottomBar, tagged with its id.
    auto button = [&](const QString& caption, int id) {
        return Drawing::Tagged(new Drawing::CODButton(caption, bottomBar), id);
    };
    createDroplet = button(Tr("&Create Droplet..."), CreateDropletId);
    saveList = button(Tr("Sa&ve File List..."), SaveFileListId);
    multiStep = button(Tr("Hide Mu&lti-Step Interface"), MultiStepId);
    // Wide enough for either caption, so the column keeps its width when the strip comes and goes
    // (in German "ausblenden" is longer than "anzeigen").
    const int hideWidth = multiStep->sizeHint().width();
    ShowStepsCaption(false);
    // The minimum is the wider of the two captions: with Hide at 180 pixels and Show at 170, both
    // get 180.
    multiStep->setMinimumWidth(std::max(hideWidth, multiStep->sizeHint().width()));
    save = button(Tr("&Save"), SaveId);
    for (QPushButton* button : {createDroplet, saveList, multiStep, save}) {
        // With autoDefault off, none of these buttons becomes the default button when it takes
        // focus.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

void WindowBars::ReadProcess(WindowState& state) const
{
    // Stored as 1 or 0; PutProcess reads any non-zero value as checked.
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

void WindowBars::ShowDropletButtons(bool dropletMode)
{
    // Droplet mode shows only Save and normal mode the other three, so exactly one set is visible.
    createDroplet->setVisible(!dropletMode);
    saveList->setVisible(!dropletMode);
    multiStep->setVisible(!dropletMode);
    save->setVisible(dropletMode);
}

void WindowBars::ShowStepsCaption(bool stepsShown)
{
    // Both captions keep L as their Alt letter, so the key does not change as the strip comes and
    // goes.
    multiStep->setText(stepsShown ? Tr("Hide Mu&lti-Step Interface") : Tr("Show Mu&lti-Step Interface"));
}
