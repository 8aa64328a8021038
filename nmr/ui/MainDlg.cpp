/*
 * Runs the main renaming window. It builds the controls, loads the settings tree and the
 * catalogue's action panels, and turns the selected panel's values into a CExecute for previews,
 * runs, file lists and droplets. Short lists are previewed on the window's thread. Lists of
 * BackgroundPreviewItems or more go to a worker thread, whose questions WorkerInteraction passes
 * back to the window. In droplet modes the user's settings are backed up to a temporary droplet
 * before the droplet loads, and restored by the destructor. While the root has child nodes, the
 * multi-step chain is previewed and run instead of the single action.
 */
#include "ui/MainDlg.h"

#include "drawing/ControlTags.h"

#include "actions/framework/ActionTable.h"
#include "actions/framework/Catalogue.h"
#include "actions/framework/RenameDlg.h"
#include "actions/framework/StringTable.h"
#include "engine/Execute.h"
#include "metadata/ExifToolBridge.h"
#include "platform/ErrorText.h"
#include "platform/TempFile.h"
#include "settings/Droplet.h"
#include "settings/Registry.h"
#include "ui/DialogInteraction.h"
#include "ui/DropletDlg.h"
#include "ui/ListDlg.h"
#include "ui/MessageBoxErrorReporter.h"
#include "ui/MultiStepDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <unistd.h>

namespace {

// Size of a window with no stored size. The height is also the window's minimum height.
// Re-attaching the list resizes the window to the default width plus the step strip.
constexpr int DefaultWidth = 980;
constexpr int DefaultHeight = 540;
constexpr int LeftColumnWidth = 410;
// A parameter change that the panels' 50 ms suppression swallowed is previewed this long after
// the last change, so the list never shows the result of an older value.
constexpr int TrailingRefreshMs = 80;

// Key of the settings root; the preview worker opens its own root under the same name, so both
// read the same tree.
const QString RootName = QStringLiteral("A Nomora");

// The value name stored in the settings for a string-table number; empty when the number has no
// entry.
QString Key(int stringId)
{
    return StringTable::Text(stringId);
}


// Resets a flag when the handler it guards returns, however it returns.
class Guard {
public:
    // The flag doubles as the re-entry check of the handler it guards: while it is set,
    // OnCategoryChanged or OnActionChanged returns at once.
    explicit Guard(bool& flag) : flag(flag) { flag = true; }
    ~Guard() { flag = false; }

private:
    bool& flag;
};

// Autofill makes the frame paint its palette background behind the child widgets.
QFrame* Bar(QWidget* parent, int controlId)
{
    auto* bar = Drawing::Tagged(new QFrame(parent), controlId);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    return bar;
}

// Answers the questions of a preview running on the worker thread by asking, on the window's
// thread, whoever answers the window's own questions. Once the window closes every question is
// skipped.
class WorkerInteraction final : public RenameInteraction {
public:
    // target points at the window's interaction pointer rather than at an interaction, so a later
    // SetInteraction also reaches the worker's questions.
    WorkerInteraction(QObject* window, RenameInteraction** target, std::atomic<bool>& shuttingDown)
        : window(window), target(target), shuttingDown(shuttingDown)
    {
    }

    RenameAnswer ConfirmRename(const ConfirmRequest& request) override
    {
        // Stays ChoiceSkip when the question is not asked because the window is shutting down.
        RenameAnswer answer{ChoiceSkip, {}};
        OnWindowThread([&] { answer = (*target)->ConfirmRename(request); });
        return answer;
    }
    RenameAnswer ResolveMoveError(MoveErrorKind kind, const QString& oldPath, const QString& computedName) override
    {
        RenameAnswer answer{ChoiceSkip, {}};
        OnWindowThread([&] { answer = (*target)->ResolveMoveError(kind, oldPath, computedName); });
        return answer;
    }
    int ReportOsError(const QString& path, int code, const QString& title, const QString& message) override
    {
        int answer = ChoiceSkip;
        OnWindowThread([&] { answer = (*target)->ReportOsError(path, code, title, message); });
        return answer;
    }
    bool WarnIncomplete() override
    {
        bool answer = false;
        OnWindowThread([&] { answer = (*target)->WarnIncomplete(); });
        return answer;
    }

private:
    // Must be called from the worker only: a blocking queued call from the window's own thread
    // would wait on itself. The lambda captures by reference, which holds because the call returns
    // only after the window's thread has run it or dropped it. The second check covers a shutdown
    // that began while the call was queued.
    template <class Ask>
    void OnWindowThread(Ask ask)
    {
        if (shuttingDown)
            return;
        QMetaObject::invokeMethod(window, [&] {
            if (!shuttingDown)
                ask();
        }, Qt::BlockingQueuedConnection);
    }

    QObject* window;
    RenameInteraction** target;
    std::atomic<bool>& shuttingDown;
};

} // namespace

// ---- construction ----

CMainDlg::CMainDlg(const QStringList& paths, QWidget* owner)
    : CMainDlg(Mode::Normal, QString(), paths, owner)
{
}

CMainDlg::CMainDlg(const QString& droplet, QWidget* owner)
    : CMainDlg(Mode::DropletEditing, droplet, QStringList(), owner)
{
}

CMainDlg::CMainDlg(const QString& droplet, const QStringList& paths, QWidget* owner)
    : CMainDlg(Mode::DropletRun, droplet, paths, owner)
{
}

// Every public constructor ends here. The interactions, the trailing timer and both dialog
// choosers exist before Initialize, because Initialize selects an action, which previews at once.
CMainDlg::CMainDlg(Mode windowMode, const QString& droplet, const QStringList& paths, QWidget* owner)
    : QDialog(owner), mode(windowMode), itemPaths(paths), dropletPath(droplet)
{
    ownInteraction = std::make_unique<DialogInteraction>(this);
    // Gets the address of the interaction member and the shared shutdown flag, both read later
    // from the worker thread.
    workerInteraction = std::make_unique<WorkerInteraction>(this, &interaction, shuttingDown);
    trailingRefresh.setSingleShot(true);
    trailingRefresh.setInterval(TrailingRefreshMs);
    connect(&trailingRefresh, &QTimer::timeout, this, &CMainDlg::RefreshPreview);
    interaction = ownInteraction.get();
    // Returns an empty string when the dialog is cancelled or returns no file; a non-empty initial
    // path is preselected.
    chooseSavePath = [](QWidget* parent, const QString& caption, const QString& initial,
                        const QString& filter, const QString& suffix) {
        QFileDialog dialog(parent, caption, initial, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        if (!initial.isEmpty())
            dialog.selectFile(initial);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().constFirst()
                   : QString();
    };
    // Only the family is kept: the size and style chosen in the dialog are dropped.
    chooseFontFamily = [](QWidget* parent, const QFont& initial) {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, parent, QStringLiteral("Select Font"));
        return ok ? font.family() : QString();
    };
    Initialize();
}

CMainDlg::~CMainDlg()
{
    // First: a background preview waiting for exiftool is released before it is waited for.
    ExifToolBridge::Instance().Stop();
    // Set before waiting so that a FinishBackgroundPreview or RefreshPreview still in the queue
    // does nothing. The previous preview action is released before the user's settings are
    // restored. The restore runs before the catalogue and the root go, because it writes through
    // the root.
    closing = true;
    WaitForBackgroundPreview();
    previewAction.reset();
    RestoreUserSettings();
    catalogue.reset();
    settingsRoot.reset();
}

// A null pointer returns the questions to the window's own dialogs.
void CMainDlg::SetInteraction(RenameInteraction* questions)
{
    interaction = questions ? questions : ownInteraction.get();
}

// The root is opened before the droplet backup, which writes it out. The controls exist before
// Split is applied, and the catalogue before its panels load. The action is selected only after
// the process check boxes are filled.
void CMainDlg::Initialize()
{
    setWindowTitle(QStringLiteral("Nomora 5"));
    // Without exiftool the window works all the same; files just have no metadata.
    ExifToolBridge::Instance().Start(ExifToolBridge::LocateExecutable());
    setSizeGripEnabled(true);
    databasePath = Registry::DefaultDatabasePath();
    settingsRoot = std::make_unique<Registry>(RootName, databasePath);

    // Set only in droplet modes, and only when the backup failed.
    bool abandon = false;
    if (mode != Mode::Normal)
        abandon = !BackUpAndLoadDroplet();

    BuildControls();

    const int split = settingsRoot->ReadInt(Key(StringId::Split));
    // Both 0 and -1 (no stored value) mean the list stays in the window; any other value, such as
    // 1, detaches it.
    listDetached = split != 0 && split != -1 ? 1 : 0;
    if (listDetached)
        ApplyDetached();

    FillCategoryCombo();
    catalogue = std::make_unique<Catalogue>(this);
    for (const auto& panel : catalogue->Panels())
        panel->Load(*settingsRoot);

    // Written only when not already 0, so a missing value (-1) is stored as 0 on the first start.
    if (settingsRoot->ReadInt(Key(StringId::FirstTime)) != 0)
        settingsRoot->WriteInt(Key(StringId::FirstTime), 0);

    // Droplet modes show only Save, which writes back to the droplet itself.
    const bool droplet = mode != Mode::Normal;
    createDropletButton->setVisible(!droplet);
    saveListButton->setVisible(!droplet);
    multiStepButton->setVisible(!droplet);
    saveButton->setVisible(droplet);
    UpdateMultiStepCaption();
    RefreshSteps();
    ApplyMultiStepPanel(false);

    // The stored process flags are used only when the current node names a last action. Otherwise,
    // and for any flag that reads -1, the defaults are files 1, folders 1, subfolders 0.
    Registry& node = CurrentSettings();
    const QString last = node.ReadString(Key(StringId::LastSelection));
    if (!last.isEmpty()) {
        processFiles = settingsRoot->ReadInt(Key(StringId::Files));
        processFolders = settingsRoot->ReadInt(Key(StringId::Folders));
        processSubfolders = settingsRoot->ReadInt(Key(StringId::Subfolders));
    }
    if (processFiles == -1)
        processFiles = 1;
    if (processFolders == -1)
        processFolders = 1;
    if (processSubfolders == -1)
        processSubfolders = 0;
    listPanel->lastDirectory = settingsRoot->ReadString(Key(StringId::LastDirectory));
    PutControls();
    // Goes through OnActionChanged, which loads the panel from the current node and previews.
    SelectActionByName(last.isEmpty() ? ActionTable::DefaultActionName() : last);

    const QString face = settingsRoot->ReadString(Key(StringId::Font));
    if (!face.isEmpty()) {
        listFont = QFont(face);
        ApplyListFont();
    }

    resize(DefaultWidth, DefaultHeight);
    // The close is posted to the event loop, so it happens after construction returns. Setting
    // closing keeps reject from saving the window state.
    if (abandon) {
        // Without a backup the droplet was not loaded; nothing may run or be saved.
        closing = true;
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    // A droplet run with items starts renaming from the event loop and keeps the default size and
    // place.
    if (mode == Mode::DropletRun && !itemPaths.isEmpty()) {
        // A droplet that could not be read must not rename anything with other settings.
        if (dropletLoaded)
            QTimer::singleShot(0, this, &CMainDlg::PerformRenames);
        return;
    }
    // An X of -1 leaves the window where the system placed it; Y is read only when X was stored.
    const int x = settingsRoot->ReadInt(Key(StringId::X));
    if (x != -1)
        move(x, settingsRoot->ReadInt(Key(StringId::Y)));
    // Only the normal mode restores the stored size; droplet editing keeps the default size.
    if (mode == Mode::Normal) {
        const int width = settingsRoot->ReadInt(Key(StringId::Width));
        const int height = settingsRoot->ReadInt(Key(StringId::Height));
        resize(width == -1 ? DefaultWidth : width, height == -1 ? DefaultHeight : height);
    }
}

// The user's own settings go to a temporary droplet first; the window's destructor loads them
// back. Without that backup the droplet is not loaded at all.
bool CMainDlg::BackUpAndLoadDroplet()
{
    // Returns false only when the backup failed. A droplet that fails to load still returns true,
    // with dropletLoaded false, so the window opens but a droplet run renames nothing.
    MessageBoxErrorReporter errors(parentWidget());
    const Platform::TempFile temp = Platform::CreateTempFile();
    if (temp.fd < 0) {
        errors.ShowError(Platform::ErrorText(temp.error));
        dropletLoaded = false;
        return false;
    }
    ::close(temp.fd);
    if (!WriteDroplet(*settingsRoot, temp.path, errors)) {
        // A failed write leaves no temporary file, and backupPath stays empty, so the destructor
        // restores nothing.
        QFile::remove(temp.path);
        dropletLoaded = false;
        return false;
    }
    backupPath = temp.path;
    dropletLoaded = LoadDroplet(*settingsRoot, dropletPath, errors);
    return true;
}

void CMainDlg::RestoreUserSettings()
{
    // Nothing was backed up, or the backup was already restored: backupPath is cleared at the end,
    // so a second call does nothing.
    if (backupPath.isEmpty() || !settingsRoot)
        return;
    MessageBoxErrorReporter errors(nullptr);
    // A backup that cannot be read back stays where it is: it still holds the user's settings.
    if (LoadDroplet(*settingsRoot, backupPath, errors))
        QFile::remove(backupPath);
    // Runs whether or not the restore succeeded, so writes that failed earlier get another try and
    // the log is synced.
    settingsRoot->Flush();
    backupPath.clear();
}

void CMainDlg::BuildControls()
{
    // Left to right: the step strip, the fixed-width left column, then the list panel, which takes
    // the extra width.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The step panel takes a strip at the left while the multi-step interface is shown.
    multiStepPanel = new CMultiStepDlg(this);
    multiStepPanel->hide();
    outer->addWidget(multiStepPanel);

    leftColumn = new QWidget(this);
    leftColumn->setFixedWidth(LeftColumnWidth);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);

    // Banner with the window's menu (the entries a system menu holds elsewhere).
    banner = Bar(leftColumn, BannerId);
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(8, 4, 4, 4);
    auto* title = new QLabel(QStringLiteral("<b>Nomora 5</b>"), banner);
    bannerLayout->addWidget(title);
    bannerLayout->addStretch(1);
    windowMenu = new QMenu(this);
    // Each entry carries its command number as data.
    QAction* font = windowMenu->addAction(QStringLiteral("Select Font..."), this, &CMainDlg::SelectFont);
    font->setData(static_cast<int>(SelectFontCommand));
    windowMenu->addSeparator();
    QAction* about = windowMenu->addAction(QStringLiteral("About Nomora..."), this, &CMainDlg::ShowAbout);
    about->setData(static_cast<int>(AboutCommand));
    menuButton = new QToolButton(banner);
    menuButton->setObjectName(QStringLiteral("menuButton"));
    menuButton->setText(QStringLiteral("Menu"));
    menuButton->setToolTip(QStringLiteral("Menu (Alt+Space)"));
    menuButton->setMenu(windowMenu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    bannerLayout->addWidget(menuButton);
    // Opens the same menu as the banner button.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+Space")), this);
    connect(shortcut, &QShortcut::activated, menuButton, &QToolButton::showMenu);
    left->addWidget(banner);

    auto* combos = new QVBoxLayout;
    combos->setContentsMargins(8, 0, 8, 0);
    categoryCombo = Drawing::Tagged(new QComboBox(leftColumn), CategoryComboId);
    actionCombo = Drawing::Tagged(new QComboBox(leftColumn), ActionComboId);
    actionCombo->setMaxVisibleItems(20);
    combos->addWidget(categoryCombo);
    combos->addWidget(actionCombo);
    left->addLayout(combos);
    connect(categoryCombo, &QComboBox::currentIndexChanged, this, &CMainDlg::OnCategoryChanged);
    connect(actionCombo, &QComboBox::currentIndexChanged, this, &CMainDlg::OnActionChanged);

    panelArea = new QWidget(leftColumn);
    panelArea->setObjectName(QStringLiteral("panelArea"));
    panelLayout = new QVBoxLayout(panelArea);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    left->addWidget(panelArea, 1);

    processBar = Bar(leftColumn, ProcessBarId);
    auto* process = new QHBoxLayout(processBar);
    process->setContentsMargins(6, 4, 4, 4);
    process->setSpacing(4);
    process->addWidget(new QLabel(QStringLiteral("Process:"), processBar));
    filesCheck = Drawing::Tagged(new QCheckBox(QStringLiteral("Files"), processBar), FilesId);
    foldersCheck = Drawing::Tagged(new QCheckBox(QStringLiteral("Folders"), processBar), FoldersId);
    subfoldersCheck = Drawing::Tagged(new QCheckBox(QStringLiteral("Subfolders and their contents"), processBar), SubfoldersId);
    // A click reads all three boxes into the members and previews again.
    for (QCheckBox* check : {filesCheck, foldersCheck, subfoldersCheck}) {
        process->addWidget(check);
        connect(check, &QCheckBox::clicked, this, [this] {
            ReadControls();
            RefreshPreview();
        });
    }
    process->addStretch(1);
    left->addWidget(processBar);

    bottomBar = Bar(leftColumn, BottomBarId);
    auto* bottom = new QHBoxLayout(bottomBar);
    bottom->setContentsMargins(8, 6, 8, 6);
    createDropletButton = Drawing::Tagged(new QPushButton(QStringLiteral("Create Droplet..."), bottomBar), CreateDropletId);
    saveListButton = Drawing::Tagged(new QPushButton(QStringLiteral("Save File List..."), bottomBar), SaveFileListId);
    multiStepButton = Drawing::Tagged(new QPushButton(QStringLiteral("Show Multi-Step Interface"), bottomBar), MultiStepId);
    saveButton = Drawing::Tagged(new QPushButton(QStringLiteral("Save"), bottomBar), SaveId);
    // None of these becomes the dialog's default button, so Enter in a panel's edit field does not
    // press one.
    for (QPushButton* button : {createDropletButton, saveListButton, multiStepButton, saveButton}) {
        button->setAutoDefault(false);
        bottom->addWidget(button);
    }
    bottom->addStretch(1);
    connect(createDropletButton, &QPushButton::clicked, this, &CMainDlg::CreateDroplet);
    connect(saveListButton, &QPushButton::clicked, this, &CMainDlg::SaveFileList);
    connect(multiStepButton, &QPushButton::clicked, this, &CMainDlg::ToggleMultiStep);
    // In droplet modes CreateDroplet writes straight back to the droplet path.
    connect(saveButton, &QPushButton::clicked, this, &CMainDlg::CreateDroplet);
    left->addWidget(bottomBar);

    outer->addWidget(leftColumn);
    listPanel = new CListDlg(this);
    outer->addWidget(listPanel, 1);

    // The width follows from the layout: the left-hand controls plus what the list panel needs.
    setMinimumHeight(DefaultHeight);
}

void CMainDlg::FillCategoryCombo()
{
    // Filling the combo must not run OnCategoryChanged.
    const QSignalBlocker blocker(categoryCombo);
    categoryCombo->clear();
    // The category number is kept as item data; SelectActionByName finds the item by it.
    for (int category : ActionTable::CategoryOrder())
        categoryCombo->addItem(ActionTable::CategoryName(category), category);
    categoryCombo->setCurrentIndex(0);
}

// ---- selection ----

void CMainDlg::FillActionCombo(int category)
{
    const QSignalBlocker blocker(actionCombo);
    actionCombo->clear();
    // The panel pointer travels as item data and OnActionChanged casts it back; the catalogue owns
    // the panels, so the pointers hold while it lives.
    for (CRenameDlg* panel : catalogue->ActionsOfCategory(category))
        actionCombo->addItem(panel->GetActionName(), QVariant::fromValue(static_cast<void*>(panel)));
}

void CMainDlg::OnCategoryChanged()
{
    if (handlingCategory || !catalogue)
        return;
    Guard guard(handlingCategory);
    FillActionCombo(categoryCombo->currentData().toInt());
    {
        const QSignalBlocker blocker(actionCombo);
        // The first action is set with signals blocked, so OnActionChanged runs exactly once, just
        // below.
        actionCombo->setCurrentIndex(actionCombo->count() > 0 ? 0 : -1);
    }
    OnActionChanged();
}

void CMainDlg::SelectActionByName(const QString& name)
{
    // A name of no known category falls back to the first category item.
    const int category = catalogue->CategoryOfName(name);
    {
        // Holding the guard keeps the category change from running OnCategoryChanged, which would
        // select the category's first action instead of the named one.
        Guard guard(handlingCategory);
        const int index = categoryCombo->findData(category);
        categoryCombo->setCurrentIndex(index < 0 ? 0 : index);
    }
    FillActionCombo(categoryCombo->currentData().toInt());
    {
        const QSignalBlocker blocker(actionCombo);
        // Matches the name exactly and case-sensitively; an unknown name selects the category's
        // first action.
        const int index = actionCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        actionCombo->setCurrentIndex(index >= 0 ? index : (actionCombo->count() > 0 ? 0 : -1));
    }
    OnActionChanged();
}

void CMainDlg::OnActionChanged()
{
    if (handlingAction || !catalogue)
        return;
    Guard guard(handlingAction);
    auto* panel = static_cast<CRenameDlg*>(actionCombo->currentData().value<void*>());
    // An empty action combo has no panel: the combo goes back to the previous action and nothing
    // else changes.
    if (!panel) {
        if (currentPanel) {
            const QSignalBlocker blocker(actionCombo);
            const int index = actionCombo->findText(currentPanel->GetActionName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                actionCombo->setCurrentIndex(index);
        }
        return;
    }
    if (currentPanel && currentPanel->Widget())
        currentPanel->Widget()->hide();
    currentPanel = panel;
    // A panel's widget is created on its first selection only, so the trailing-refresh connections
    // below are made once per panel.
    const bool fresh = !panel->Widget();
    QWidget* widget = panel->EnsureCreated(panelArea);
    if (fresh) {
        panelLayout->addWidget(widget);
        // Changes the 50 ms suppression swallowed still reach the preview, a little later.
        auto trailing = [this] { trailingRefresh.start(); };
        // textEdited, activated and clicked come from the user only, so the MembersToControls
        // calls below do not start the timer.
        for (auto* edit : widget->findChildren<QLineEdit*>())
            connect(edit, &QLineEdit::textEdited, this, trailing);
        for (auto* combo : widget->findChildren<QComboBox*>())
            connect(combo, &QComboBox::activated, this, trailing);
        for (auto* button : widget->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::clicked, this, trailing);
    }
    widget->show();
    panel->MembersToControls();
    if (listFont)
        panel->ApplyFont(*listFont);
    // In multi-step mode the current step records the chosen action. The step list is redrawn only
    // when that name actually changed.
    if (MultiStepShown()) {
        Registry& step = CurrentSettings();
        if (step.ReadString(Key(StringId::LastSelection)) != panel->GetActionName()) {
            step.WriteString(Key(StringId::LastSelection), panel->GetActionName());
            RefreshSteps();
        }
    }
    panel->Load(CurrentSettings());
    panel->MembersToControls();
    panel->SetInitialFocus();
    RefreshPreview();
}

// ---- controls ----

void CMainDlg::ReadControls()
{
    processFiles = filesCheck->isChecked() ? 1 : 0;
    processFolders = foldersCheck->isChecked() ? 1 : 0;
    processSubfolders = subfoldersCheck->isChecked() ? 1 : 0;
}

void CMainDlg::PutControls()
{
    filesCheck->setChecked(processFiles != 0);
    foldersCheck->setChecked(processFolders != 0);
    subfoldersCheck->setChecked(processSubfolders != 0);
}

QWidget* CMainDlg::Control(int controlId) const
{
    // The panels' controls carry numbers of their own templates, which may repeat the window's.
    return Drawing::FindTagged(this, controlId, panelArea);
}

int CMainDlg::Confirm() const
{
    // Any nonzero value counts, so a missing value (-1) gives 1.
    return settingsRoot->ReadInt(Key(StringId::Confirm)) != 0 ? 1 : 0;
}

Registry& CMainDlg::CurrentSettings()
{
    // In multi-step mode the selected step's node; MultiStepShown guarantees the root has a child
    // 0.
    if (!MultiStepShown())
        return *settingsRoot;
    Registry* step = multiStepPanel ? multiStepPanel->CurrentStep() : nullptr;
    // Before the step list is filled the first step stands for the selection.
    return step ? *step : *settingsRoot->Child(0);
}

bool CMainDlg::MultiStepShown() const
{
    // Multi-step mode is a state of the settings tree, not of the window: a tree with child nodes,
    // as a loaded droplet may have, shows the steps.
    return settingsRoot && settingsRoot->ChildCount() > 0;
}

// The values the user typed are what the preview and the run use: the node may lag behind them
// when the 50 ms suppression swallowed the last change.
std::unique_ptr<CExecute> CMainDlg::BuildAction(CRenameDlg& panel, Registry& node)
{
    // Loads the node first, then overwrites the members with the controls' values, for the shown
    // panel only. SaveCurrentPanel calls this and discards the action.
    panel.Load(node);
    if (&panel == currentPanel)
        panel.ControlsToMembers();
    auto action = panel.CreateExecute(processFiles, processFolders, processSubfolders, Confirm());
    if (action)
        action->SetInteraction(interaction);
    return action;
}

void CMainDlg::SaveCurrentPanel(Registry& node)
{
    if (currentPanel)
        BuildAction(*currentPanel, node);
}

void CMainDlg::SaveCurrentPanel()
{
    SaveCurrentPanel(CurrentSettings());
}

void CMainDlg::ReloadCurrentPanel()
{
    if (!currentPanel)
        return;
    currentPanel->Load(CurrentSettings());
    currentPanel->MembersToControls();
}

ChainRunner::Options CMainDlg::ChainOptions() const
{
    return {processFiles, processFolders, processSubfolders, Confirm(), interaction};
}

// ---- preview ----

void CMainDlg::OnPanelChanged(CRenameDlg*)
{
    PostPanelChanged();
}

void CMainDlg::PostPanelChanged()
{
    // One queued refresh at most. RefreshPreview clears the flag, so a refresh that ran directly
    // in the meantime turns the queued call into nothing.
    if (refreshQueued)
        return;
    refreshQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        if (refreshQueued)
            RefreshPreview();
    }, Qt::QueuedConnection);
}

void CMainDlg::RefreshPreview()
{
    refreshQueued = false;
    // This refresh covers any queued or trailing one.
    trailingRefresh.stop();
    if (!catalogue || closing)
        return;
    if (previewRunning) {
        // The worker's result would be stale; the refresh runs again when it reports back.
        refreshAfterPreview = true;
        return;
    }
    ReadControls();
    if (MultiStepShown()) {
        PreviewChain();
        return;
    }
    DescriptorList list;
    std::unique_ptr<CExecute> action = currentPanel ? BuildAction(*currentPanel, CurrentSettings()) : nullptr;
    // From BackgroundPreviewItems items on, the preview runs on the worker thread.
    if (action && itemPaths.size() >= BackgroundPreviewItems) {
        StartBackgroundPreview(std::move(action));
    } else if (action) {
        action->Preview(itemPaths, list, true);
        listPanel->ShowItems(list, processFiles != 0, processFolders != 0);
        // The action of the last preview stays alive until the next preview or the destructor.
        previewAction = std::move(action);
    } else {
        // With no action, the items are listed unchanged.
        BuildPlainList(itemPaths, list);
        listPanel->ShowItems(list, processFiles != 0, processFolders != 0);
    }
}

// Collecting a long list reads every item's status from disk; the window stays usable meanwhile.
// The worker reads the settings through a connection of its own.
void CMainDlg::StartBackgroundPreview(std::unique_ptr<CExecute> action)
{
    previewRunning = true;
    workerDone = false;
    runningAction = std::move(action);
    runningAction->SetInteraction(workerInteraction.get());
    runningList.clear();
    // The worker gets copies of the paths and of the database path, so the window may change its
    // list meanwhile. runningList is written only by the worker until workerDone, and read here
    // only after the join.
    const QStringList paths = itemPaths;
    CExecute* worker = runningAction.get();
    previewThread = std::thread([this, worker, paths, database = databasePath] {
        {
            // The worker's root and its connection are created and destroyed on the worker thread.
            // The settings pointer is cleared before the root goes out of scope.
            Registry root(RootName, database);
            worker->settings = &root;
            worker->Preview(paths, runningList, true);
            worker->settings = nullptr;
        }
        // Set after the root is gone and before the finish is posted; WaitForBackgroundPreview
        // waits on it.
        workerDone = true;
        QMetaObject::invokeMethod(this, &CMainDlg::FinishBackgroundPreview, Qt::QueuedConnection);
    });
}

void CMainDlg::FinishBackgroundPreview()
{
    // A finish queued after WaitForBackgroundPreview has joined finds previewRunning false and
    // does nothing.
    if (!previewRunning || !workerDone)
        return;
    previewThread.join();
    previewRunning = false;
    // The action goes back to the window's node and questions before it becomes previewAction.
    runningAction->settings = &CurrentSettings();
    runningAction->SetInteraction(interaction);
    if (closing) {
        runningList.clear();
        runningAction.reset();
        return;
    }
    // A newer refresh is pending: the stale result is dropped and the refresh runs instead.
    if (!refreshAfterPreview)
        listPanel->ShowItems(runningList, processFiles != 0, processFolders != 0);
    runningList.clear();
    previewAction = std::move(runningAction);
    if (refreshAfterPreview) {
        refreshAfterPreview = false;
        RefreshPreview();
    }
}

void CMainDlg::WaitForBackgroundPreview()
{
    if (!previewThread.joinable())
        return;
    // New questions are skipped from now on. Events are processed in 10 ms slices, so a question
    // already queued is delivered and skipped; without that, the worker would wait on it forever.
    shuttingDown = true;
    // A question the worker is waiting on is answered (skipped) by this thread's event loop.
    while (!workerDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (previewThread.joinable())
        previewThread.join();
    previewRunning = false;
    runningList.clear();
    runningAction.reset();
}

void CMainDlg::PreviewChain()
{
    // The shown panel's values go into its step first, so the chain previews what the user typed.
    SaveCurrentPanel();
    DescriptorList list;
    {
        ChainRunner chain(*settingsRoot, *catalogue, ChainOptions());
        // The chain's scope ends before the panel reloads. A row of -1, with no step selected,
        // becomes 0.
        chain.Preview(itemPaths, list, std::max(multiStepPanel->SelectedRow(), 0));
    }
    // A chain that yields nothing still lists the items unchanged.
    if (list.empty())
        BuildPlainList(itemPaths, list);
    listPanel->ShowItems(list, processFiles != 0, processFolders != 0);
    ReloadCurrentPanel();
}

// ---- commands ----

void CMainDlg::PerformRenames()
{
    ReadControls();
    SaveWindowState();
    if (MultiStepShown()) {
        RunChain();
    } else {
        if (!currentPanel)
            return;
        std::unique_ptr<CExecute> action = BuildAction(*currentPanel, CurrentSettings());
        if (!action)
            return;
        action->Execute(itemPaths);
    }
    // Any nonzero value, including -1 when nothing is stored, closes the window after the run; the
    // settings are flushed first.
    if (settingsRoot->ReadInt(Key(StringId::Quit)) != 0) {
        closing = true;
        settingsRoot->Flush();
        done(QDialog::Accepted);
        return;
    }
    // After a run the item list is emptied, and the preview shows the empty list.
    itemPaths.clear();
    RefreshPreview();
}

void CMainDlg::RunChain()
{
    SaveCurrentPanel();
    {
        ChainRunner chain(*settingsRoot, *catalogue, ChainOptions());
        chain.Run(itemPaths);
    }
    ReloadCurrentPanel();
}

QString CMainDlg::AskSavePath(const QString& filter, const QString& suffix)
{
    // Without a chooser the answer is empty, which callers take as a cancel.
    return chooseSavePath ? chooseSavePath(this, QStringLiteral("Save As"), lastSavePath, filter, suffix) : QString();
}

void CMainDlg::SaveFileList()
{
    ReadControls();
    SaveWindowState();
    if (!currentPanel)
        return;
    // No action means nothing is written and no path is asked for.
    std::unique_ptr<CExecute> action = BuildAction(*currentPanel, CurrentSettings());
    if (!action)
        return;
    const QString path = AskSavePath(QStringLiteral("Text (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    lastSavePath = path;
    action->Execute(itemPaths, path);
}

void CMainDlg::CreateDroplet()
{
    ReadControls();
    if (!currentPanel)
        return;
    std::unique_ptr<CExecute> action = BuildAction(*currentPanel, CurrentSettings());
    if (!action)
        return;
    // In droplet modes Save writes to the droplet without asking. The window state is stored
    // first, so the written tree includes the current window state and process flags.
    if (mode != Mode::Normal) {
        lastSavePath = dropletPath;
        SaveWindowState();
        WriteDropletTo(dropletPath);
        return;
    }
    // In the normal mode an explanation dialog comes first; any answer but OK cancels.
    CDropletDlg explanation(this);
    if (explanation.exec() != CDropletDlg::OkId)
        return;
    const QString path = AskSavePath(QStringLiteral("Droplet (*.dpt)"), QStringLiteral("dpt"));
    if (path.isEmpty())
        return;
    lastSavePath = path;
    SaveWindowState();
    WriteDropletTo(path);
}

bool CMainDlg::WriteDropletTo(const QString& path)
{
    MessageBoxErrorReporter errors(this);
    return WriteDroplet(*settingsRoot, path, errors);
}

void CMainDlg::SelectFont()
{
    // Starts from the chosen list font, or from the window's font when none was chosen.
    const QFont initial = listFont.value_or(font());
    const QString family = chooseFontFamily ? chooseFontFamily(this, initial) : QString();
    if (family.isEmpty())
        return;
    listFont = QFont(family);
    settingsRoot->WriteString(Key(StringId::Font), family);
    ApplyListFont();
}

void CMainDlg::ApplyListFont()
{
    if (!listFont)
        return;
    // The window, the shown panel and the list get the font; another panel gets it when
    // OnActionChanged shows it.
    setFont(*listFont);
    if (currentPanel)
        currentPanel->ApplyFont(*listFont);
    listPanel->ApplyFont(*listFont);
}

void CMainDlg::ShowAbout()
{
    QMessageBox::about(this, QStringLiteral("About Nomora"),
                       QStringLiteral("<b>Nomora 5</b><p>Batch renaming of files and folders.</p>"));
}

void CMainDlg::ToggleMultiStep()
{
    ReadControls();
    if (MultiStepShown()) {
        // Hiding the steps discards them all; the root's values, left as they were, are in use
        // again.
        settingsRoot->RemoveAllChildren();
        // The root's own values are the ones in use again.
        ReloadCurrentPanel();
    } else {
        SaveCurrentPanel();
        if (settingsRoot->ChildCount() == 0) {
            // The chain starts with the current single action.
            auto* first = new Registry(settingsRoot.get(), QStringLiteral("0")); // owned by the root
            settingsRoot->CopyValuesTo(*first);
        }
    }
    RefreshSteps();
    UpdateMultiStepCaption();
    ApplyMultiStepPanel(true);
    RefreshPreview();
}

void CMainDlg::UpdateMultiStepCaption()
{
    multiStepButton->setText(MultiStepShown() ? QStringLiteral("Hide Multi-Step Interface")
                                              : QStringLiteral("Show Multi-Step Interface"));
}

void CMainDlg::RefreshSteps()
{
    multiStepPanel->RefreshSteps();
}

void CMainDlg::ApplyMultiStepPanel(bool grow)
{
    const bool shown = MultiStepShown();
    // Nothing to do when the strip's visibility already matches the mode.
    if (multiStepPanel->isHidden() != shown)
        return;
    const QRect before = geometry();
    const int strip = multiStepPanel->StripWidth();
    multiStepPanel->setVisible(shown);
    layout()->activate(); // the minimum width follows the panel
    if (!grow)
        return;
    QRect after = before;
    // The window grows or shrinks at its left edge by the strip width, so the left column stays in
    // place. For example, a left edge of 300 with a 180 strip becomes 120.
    after.setLeft(before.left() + (shown ? -strip : strip));
    // Near the left edge of the screen the window keeps its frame on the screen and grows to the
    // right instead.
    if (shown && screen()) {
        // The width of the frame's left border. With a screen left of 0, a frame of 8, a left edge
        // of 50 and a 180 strip, the new left would be -130, so the wider rectangle is moved to
        // start at 8.
        const int frameLeft = before.left() - frameGeometry().left();
        const int leftmost = screen()->availableGeometry().left() + frameLeft;
        if (after.left() < leftmost)
            after.moveLeft(std::min(leftmost, before.left()));
    }
    setGeometry(after);
}

void CMainDlg::ShowCurrentStep()
{
    // Selects the action that the current step names.
    if (MultiStepShown())
        SelectActionByName(CurrentSettings().ReadString(Key(StringId::LastSelection)));
}

void CMainDlg::SetSaveListEnabled(bool enabled)
{
    saveListButton->setEnabled(enabled);
}

// ---- items ----

bool CMainDlg::AddPath(const QString& path)
{
    // Refuses a path already listed, a path inside a listed folder, or a folder that contains a
    // listed item. With /a/b listed, /a/b/c and the folder /a are refused, but /a/bc is accepted,
    // because prefixes are compared with a trailing slash.
    const QString inside = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    // Only an existing directory counts as a folder when checking for listed items inside it.
    const bool isFolder = QFileInfo(path).isDir();
    bool refused = false;
    for (const QString& listed : std::as_const(itemPaths)) {
        const QString listedInside = listed.endsWith(QLatin1Char('/')) ? listed : listed + QLatin1Char('/');
        if (path == listed || path.startsWith(listedInside) || (isFolder && listed.startsWith(inside))) {
            refused = true;
            break;
        }
    }
    if (refused) {
        QMessageBox::warning(this, QStringLiteral("Alert"),
                             QStringLiteral("Some files could not be added.\nYou cannot add files that are parent "
                                            "folders of files that are already in the list.\nThis would compromise "
                                            "the \"Process Subfolders\" feature."));
        return false;
    }
    itemPaths.append(path);
    return true;
}

void CMainDlg::RemovePath(const QString& path)
{
    // Removes the first match only; AddPath keeps paths from repeating.
    const qsizetype index = itemPaths.indexOf(path);
    if (index >= 0)
        itemPaths.removeAt(index);
}

void CMainDlg::RemoveAllPaths()
{
    itemPaths.clear();
}

// ---- state ----

void CMainDlg::SaveWindowState()
{
    Registry& root = *settingsRoot;
    root.WriteInt(Key(StringId::X), x());
    root.WriteInt(Key(StringId::Y), y());
    root.WriteInt(Key(StringId::Width), width());
    root.WriteInt(Key(StringId::Height), height());
    root.WriteInt(Key(StringId::CategorySelection), categoryCombo->currentIndex());
    root.WriteInt(Key(StringId::Files), processFiles);
    root.WriteInt(Key(StringId::Folders), processFolders);
    root.WriteInt(Key(StringId::Subfolders), processSubfolders);
    root.WriteString(Key(StringId::LastDirectory), listPanel->lastDirectory);
    root.WriteInt(Key(StringId::Split), listDetached);
    // The list's own geometry is stored only while it is detached.
    if (listDetached) {
        root.WriteInt(Key(StringId::ListX), listPanel->x());
        root.WriteInt(Key(StringId::ListY), listPanel->y());
        root.WriteInt(Key(StringId::ListWidth), listPanel->width());
        root.WriteInt(Key(StringId::ListHeight), listPanel->height());
    }
    listPanel->SaveColumnWidths(root);
    // Flush stores writes kept in memory and syncs the log.
    root.Flush();
}

void CMainDlg::ToggleDetached()
{
    // The detached list's place is stored before it is re-attached, so the next detach puts it
    // back there.
    if (listDetached) {
        Registry& root = *settingsRoot;
        root.WriteInt(Key(StringId::ListX), listPanel->x());
        root.WriteInt(Key(StringId::ListY), listPanel->y());
        root.WriteInt(Key(StringId::ListWidth), listPanel->width());
        root.WriteInt(Key(StringId::ListHeight), listPanel->height());
    }
    listDetached = listDetached ? 0 : 1;
    ApplyDetached();
    const int strip = multiStepPanel->isHidden() ? 0 : multiStepPanel->StripWidth();
    if (listDetached) {
        // Detached, the window is as wide as the left column plus any step strip; attached, it
        // returns to the default width plus the strip.
        resize(leftColumn->width() + strip, height());
        PlaceDetachedList();
    } else {
        resize(DefaultWidth + strip, height());
    }
}

void CMainDlg::ApplyDetached()
{
    auto* outer = static_cast<QHBoxLayout*>(layout());
    if (listDetached) {
        outer->removeWidget(listPanel);
        listPanel->SetDetached(true);
    } else {
        listPanel->SetDetached(false);
        // Re-attached at the end of the layout, after the left column, taking the extra width.
        outer->addWidget(listPanel, 1);
        listPanel->show();
    }
}

// "listX" -1: against the right edge of the window; -2: placed already; else the stored place.
void CMainDlg::PlaceDetachedList()
{
    if (!listDetached)
        return;
    Registry& root = *settingsRoot;
    const int listX = root.ReadInt(Key(StringId::ListX));
    // After a stored place is applied, ListX becomes -2, so later shows in this session do not
    // move the list again. SaveWindowState stores the real place before the session ends. A ListX
    // of -1 puts a 420-pixel-wide list against the window's right edge.
    if (listX == -1) {
        listPanel->setGeometry(frameGeometry().right() + 1, y(), 420, height());
    } else if (listX != -2) {
        listPanel->setGeometry(listX, root.ReadInt(Key(StringId::ListY)), root.ReadInt(Key(StringId::ListWidth)),
                               root.ReadInt(Key(StringId::ListHeight)));
        root.WriteInt(Key(StringId::ListX), -2);
    }
    listPanel->show();
}

void CMainDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A detached list is placed when the window is shown and the list is still hidden.
    if (listDetached && !listPanel->isVisible())
        PlaceDetachedList();
}

// ---- closing ----

void CMainDlg::reject()
{
    // The state is saved only once. After closing has been set (a Quit, an abandoned droplet, or
    // the destructor), nothing is written here.
    if (!closing) {
        closing = true;
        ReadControls();
        SaveCurrentPanel();
        SaveWindowState();
    }
    QDialog::reject();
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* e)
{
    // A right-click anywhere in the window opens the same menu as the banner button.
    windowMenu->popup(e->globalPos());
}
