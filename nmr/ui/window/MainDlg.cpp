/*
 * Runs the main rename window in three modes: normal, editing a droplet, and running a droplet on
 * dropped paths. Construction builds the controls, loads the settings and window state and selects
 * the last action. Panel edits request a preview through PostPanelChanged or the trailing timer,
 * and RefreshPreview hands the current action to the preview controller. PerformRenames runs the
 * single action or the step chain, then keeps, clears or closes as the settings say. Closing
 * stores the current node and the window state once, guarded by closing.
 */
#include "ui/window/MainDlg.h"

#include "actions/framework/ActionTable.h"
#include "panels/framework/Catalogue.h"
#include "drawing/ControlTags.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"
#include "ui/questions/DialogInteraction.h"
#include "ui/list/ListDlg.h"
#include "ui/list/RunSummaryLine.h"
#include "ui/window/RunRecord.h"
#include "ui/questions/MessageBoxErrorReporter.h"
#include "ui/window/MultiStepDlg.h"
#include "ui/window/ScreenFitArea.h"
#include "ui/window/SaveDialogs.h"
#include "ui/window/UndoCommand.h"
#include "ui/window/WindowGeometry.h"
#include "ui/window/WindowKeys.h"
#include "ui/window/WindowTexts.h"
#include "drawing/BmpBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// ---- construction ----

CMainDlg::CMainDlg(const QStringList& paths, QWidget* owner) : CMainDlg(Mode::Normal, QString(), paths, owner) {}

CMainDlg::CMainDlg(const QString& droplet, QWidget* owner) : CMainDlg(Mode::DropletEditing, droplet, {}, owner) {}

CMainDlg::CMainDlg(const QString& droplet, const QStringList& paths, QWidget* owner)
    : CMainDlg(Mode::DropletRun, droplet, paths, owner) {}

CMainDlg::CMainDlg(Mode windowMode, const QString& droplet, const QStringList& paths, QWidget* owner)
    : QDialog(owner), mode(windowMode), items(paths), dropletPath(droplet)
{
    // The window's own question dialogs are the default; SetInteraction may swap in another
    // handler, and null brings these back.
    ownInteraction = std::make_unique<DialogInteraction>(this);
    interaction = ownInteraction.get();
    // RefreshPreview stops this timer, so a pending trailing refresh is dropped once any refresh
    // has run.
    trailingRefresh.setSingleShot(true);
    trailingRefresh.setInterval(TrailingRefreshMs);
    connect(&trailingRefresh, &QTimer::timeout, this, &CMainDlg::RefreshPreview);
    // Set before Initialize, since BuildControls hands chooseSavePath to the save commands.
    chooseSavePath = SaveDialogs::ChooseSavePath;
    chooseFontFamily = SaveDialogs::ChooseFontFamily;
    Initialize();
}

CMainDlg::~CMainDlg()
{
    MetadataNotices::Stop(); // first: the preview below may wait for exiftool
    // Set before cancelling, so RefreshPreview and the deferred calls that check it do nothing
    // from here on.
    closing = true;
    preview->Cancel(true);
    // The droplet session holds the settings root and is destroyed before it.
    droplet.reset();
    catalogue.reset();
    settingsRoot.reset();
}

void CMainDlg::SetInteraction(RenameInteraction* questions)
{
    interaction = questions ? questions : ownInteraction.get();
}

void CMainDlg::Initialize()
{
    setWindowTitle(WindowTexts::Title(mode == Mode::DropletEditing ? dropletPath : QString()));
    setWindowIcon(Drawing::WindowIcon());
    MetadataNotices::StartOnDemand();
    setSizeGripEnabled(true);
    const QString databasePath = Registry::DefaultDatabasePath();
    settingsRoot = std::make_unique<Registry>(StringTable::Text(StringId::RootName), databasePath);
    // The preview gets the address of interaction, so a handler set later through SetInteraction
    // reaches the worker's questions.
    preview = new PreviewController(this, &interaction, databasePath);
    // Rows show with the Process choices for files and folders; metadata work starts once rows
    // exist.
    preview->showRows = [this](const DescriptorList& list, const PreviewConflicts& conflicts) {
        listPanel->ShowItems(list, state.files != 0, state.folders != 0, conflicts);
        metadata.WarmOnce();
        metadata.TellMissedOnce();
    };
    connect(preview, &PreviewController::RefreshWanted, this, &CMainDlg::RefreshPreview);
    connect(preview, &PreviewController::PathsOnly, this, [this] {
        listPanel->ShowPaths(items.Paths());
        metadata.WarmOnce();
    });

    bool abandon = false;
    // Droplet errors are reported over the parent window; a droplet that fails to begin abandons
    // the window below.
    if (mode != Mode::Normal) {
        dropletErrors = std::make_unique<MessageBoxErrorReporter>(parentWidget());
        droplet = std::make_unique<DropletSession>(*settingsRoot, *dropletErrors);
        abandon = !droplet->Begin(dropletPath);
    }

    // The catalogue must exist before BuildControls, which builds the current action on it.
    catalogue = std::make_unique<Catalogue>(this);
    BuildControls();
    const QString last = CurrentSettings().ReadString(StringId::LastSelection);
    // State loads after BuildControls; the current action and the geometry hold it by reference,
    // so they see the loaded values.
    state = WindowState::Load(*settingsRoot, !last.isEmpty());
    if (state.listDetached)
        placement->ApplyDetached();

    picker->SetCatalogue(*catalogue);
    // Every panel starts from the root's values before any selection is made.
    for (const auto& panel : catalogue->Panels())
        panel->Load(*settingsRoot);

    // Cleared after the first start, so the flag is read as set only once.
    if (settingsRoot->ReadInt(StringId::FirstTime) != 0)
        settingsRoot->WriteInt(StringId::FirstTime, 0);

    bars->ShowDropletButtons(mode != Mode::Normal);
    multiStepPanel->RefreshSteps();
    ShowStepPanel(false);

    listPanel->lastDirectory = state.lastDirectory;
    bars->PutProcess(state);
    // With no saved selection the table's default action is chosen.
    SelectActionByName(last.isEmpty() ? ActionTable::DefaultActionName() : last);
    listFont.Load(state.font);
    listFont.ApplyTo(*this, CurrentPanel(), *listPanel);
    placement->FitLeftColumn(*bars, CurrentPanel() ? CurrentPanel()->Widget() : nullptr);

    // The default size comes first; a droplet window keeps it, and only the normal window takes
    // the saved size below.
    resize(WindowState::DefaultWidth, WindowState::DefaultHeight);
    if (abandon) {
        // Without a backup the droplet was not loaded; nothing may run or be saved.
        closing = true;
        // Deferred to the event loop, so the window closes after its event loop has started rather
        // than inside the constructor.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    if (mode == Mode::DropletRun && !items.IsEmpty()) {
        // A droplet that could not be read must not rename anything with other settings.
        if (droplet->DropletLoaded())
            QTimer::singleShot(0, this, &CMainDlg::RunDroplet);
        // A droplet run neither tells unknown actions here nor restores the position; RunDroplet
        // checks the actions itself.
        return;
    }
    // Deferred to the event loop, after construction has finished.
    QTimer::singleShot(0, this, &CMainDlg::TellUnknownActions);
    // An x of -1 means no saved position.
    if (state.x != -1)
        move(state.x, state.y);
    if (mode == Mode::Normal)
        resize(state.width, state.height);
}

void CMainDlg::BuildControls()
{
    QHBoxLayout* outer = ScreenFitArea::LayOut(*this);
    QWidget* content = outer->parentWidget();

    // The step panel takes a strip at the left while the multi-step interface is shown.
    multiStepPanel = new CMultiStepDlg(*this, content);
    multiStepPanel->hide();
    outer->addWidget(multiStepPanel);

    leftColumn = new QWidget(content);
    leftColumn->setFixedWidth(WindowGeometry::LeftColumnWidth);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);
    bars = new WindowBars(this, leftColumn);
    picker = new ActionPicker(leftColumn);
    left->addWidget(bars->banner);
    left->addWidget(picker, 1);
    left->addWidget(bars->processBar);
    left->addWidget(bars->bottomBar);
    outer->addWidget(leftColumn);
    listPanel = new CListDlg(*this, content);
    outer->addWidget(listPanel, 1);
    // The summary line is placed in the container of the Perform Renames button.
    summary = new RunSummaryLine(*listPanel, *listPanel->Button(CListDlg::PerformRenamesId)->parentWidget());
    summary->onUndo = [this] { UndoLastRenames(); };
    // Made before the geometry and after the catalogue and picker, whose references it keeps;
    // interaction is held by reference so later swaps reach it.
    action = std::make_unique<CurrentAction>(*settingsRoot, *catalogue, *picker, *multiStepPanel, state, interaction);
    placement = std::make_unique<WindowGeometry>(*this, *outer, *leftColumn, *listPanel, *multiStepPanel, state,
                                                *settingsRoot);
    // The width follows from the layout: the left-hand controls plus what the list panel needs.
    setMinimumHeight(WindowState::DefaultHeight);

    connect(bars->selectFont, &QAction::triggered, this, &CMainDlg::SelectFont);
    connect(bars->about, &QAction::triggered, this, &CMainDlg::ShowAbout);
    connect(bars->undoLastRenames, &QAction::triggered, this, &CMainDlg::UndoLastRenames);
    // Each Process check box takes effect at once: the controls are read and the preview
    // refreshed.
    for (QCheckBox* check : {bars->files, bars->folders, bars->subfolders}) {
        connect(check, &QCheckBox::clicked, this, [this] {
            ReadControls();
            RefreshPreview();
        });
    }
    connect(bars->createDroplet, &QPushButton::clicked, this, &CMainDlg::CreateDroplet);
    connect(bars->saveList, &QPushButton::clicked, this, &CMainDlg::SaveFileList);
    connect(bars->multiStep, &QPushButton::clicked, this, &CMainDlg::ToggleMultiStep);
    // The Save button and Create Droplet both go to CreateDroplet.
    connect(bars->save, &QPushButton::clicked, this, &CMainDlg::CreateDroplet);
    connect(picker, &ActionPicker::ActionChosen, this, &CMainDlg::OnActionChosen);
    // Return in a closed list moves the focus on to the panel's first control.
    connect(picker, &ActionPicker::ChoiceConfirmed, this, [this] {
        if (CRenameDlg* panel = CurrentPanel())
            panel->SetInitialFocus();
    });
    WindowKeys::SetTabOrder(*multiStepPanel, *bars, *picker, *listPanel);
    // A normal window gives the save commands no droplet path; they build their action through
    // PrepareCommand.
    saving = std::make_unique<SaveCommands>(*this, *settingsRoot, items, mode == Mode::Normal ? QString() : dropletPath,
                                            chooseSavePath, [this](bool saveState) { return PrepareCommand(saveState); });
}

// ---- selection ----

void CMainDlg::OnActionChosen(CRenameDlg* panel)
{
    // With no panel only the preview is refreshed, which then shows no action.
    if (!panel) {
        RefreshPreview();
        return;
    }
    panel->MembersToControls();
    listFont.ApplyTo(*panel);
    placement->FitLeftColumn(*bars, panel->Widget());
    if (MultiStepShown()) {
        Registry& step = CurrentSettings();
        // A step records the newly chosen action only when the name changed, and the step list is
        // redrawn to show it.
        if (step.ReadString(StringId::LastSelection) != panel->GetActionName()) {
            step.WriteString(StringId::LastSelection, panel->GetActionName());
            multiStepPanel->RefreshSteps();
        }
    }
    // The panel then takes the values of the node in use, the selected step's or the root's.
    panel->Load(CurrentSettings());
    panel->MembersToControls();
    // While the user arrows through the list the focus stays there.
    if (!picker->BrowsingByKeys())
        panel->SetInitialFocus();
    RefreshPreview();
}

QWidget* CMainDlg::Control(int controlId) const
{
    // The panels' controls carry numbers of their own templates, which may repeat the window's.
    return Drawing::FindTagged(this, controlId, picker->PanelArea());
}

// ---- preview ----

void CMainDlg::PostPanelChanged()
{
    // Many changes in one pass of the event loop become one queued refresh.
    if (refreshQueued)
        return;
    refreshQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        // A refresh that ran meanwhile cleared the flag, so this queued one does nothing.
        if (refreshQueued)
            RefreshPreview();
    }, Qt::QueuedConnection);
}

void CMainDlg::RefreshPreview()
{
    refreshQueued = false;
    trailingRefresh.stop();
    // Before the catalogue exists or once closing, nothing is previewed; the queue flag and timer
    // are cleared either way.
    if (!catalogue || closing)
        return;
    ReadControls();
    preview->Refresh(*action, items.Paths(), {state.files != 0, state.folders != 0});
}

// ---- commands ----

std::unique_ptr<CExecute> CMainDlg::PrepareCommand(bool saveState)
{
    ReadControls();
    // Only runs and saves store the window state; other callers build the action alone.
    if (saveState)
        SaveWindowState();
    return action->Build();
}

void CMainDlg::PerformRenames()
{
    // A preview still collecting on the worker would read the folders this run renames.
    preview->Cancel();
    // Stays true unless the single action built nothing.
    bool ran = true;
    const RunOutcome outcome = RunRecord::Outcome(interaction, [this, &ran] {
        std::unique_ptr<CExecute> single = PrepareCommand(true);
        if (MultiStepShown())
            action->RunChain(items.Paths());
        else if (single)
            single->Execute(items.Paths());
        // With steps shown the chain counts as run; without them, only a built action does.
        ran = MultiStepShown() || single;
    });
    if (!ran)
        return;
    // Droplets keep their way: they rename what was dropped on them and are done.
    if (mode == Mode::Normal && settingsRoot->ReadInt(StringId::KeepRenamed) != 0) {
        items.Rename(outcome.newPaths);
        const int unrecorded = items.RemoveMissing(); // renamed without undo: no journal names them
        // Both counts add up: 3 renamed in the record and 2 items gone without a record show as 5
        // renamed.
        summary->Show(outcome.renamed + unrecorded, outcome.skipped);
        RefreshPreview();
        return;
    }
    // Quit after renaming: the settings are flushed and the window accepted, with no further
    // preview.
    if (settingsRoot->ReadInt(StringId::Quit) != 0) {
        closing = true;
        settingsRoot->Flush();
        done(QDialog::Accepted);
        return;
    }
    // Otherwise the renamed items leave the list.
    items.Clear();
    RefreshPreview();
}

// A droplet naming an action this build lacks must not run anything else in its place.
void CMainDlg::RunDroplet()
{
    const QStringList unknown = action->UnknownActions();
    if (!unknown.isEmpty()) {
        WindowTexts::DropletActionsUnknown(this, unknown);
        // Marked closing before the window ends, so the reject handler stores no settings.
        closing = true;
        done(QDialog::Rejected);
        return;
    }
    PerformRenames();
}

void CMainDlg::TellUnknownActions()
{
    const QStringList unknown = action->UnknownActions();
    // Also silent once closing, as when a droplet was abandoned before this deferred call ran.
    if (unknown.isEmpty() || closing)
        return;
    WindowTexts::ActionsUnknown(this, unknown);
}

void CMainDlg::SelectFont()
{
    // Font and layout change only when the user chose a font.
    if (listFont.Select(*this, chooseFontFamily, *settingsRoot)) {
        listFont.ApplyTo(*this, CurrentPanel(), *listPanel);
        placement->FitLeftColumn(*bars, CurrentPanel() ? CurrentPanel()->Widget() : nullptr);
    }
}

void CMainDlg::UndoLastRenames()
{
    // The preview is cancelled first, as it would read folders the undo renames.
    preview->Cancel();
    items.Rename(RunRecord::Outcome(interaction, [this] { ::UndoLastRenames(this); }).newPaths); // the list follows
    // The summary offered this undo, so it goes.
    summary->hide();
    RefreshPreview();
}

void CMainDlg::ToggleMultiStep()
{
    ReadControls();
    action->ToggleSteps();
    multiStepPanel->RefreshSteps();
    // A toggle by the user may grow the window to show the step panel; at start it does not.
    ShowStepPanel(true);
    RefreshPreview();
}

void CMainDlg::ShowStepPanel(bool grow)
{
    bars->ShowStepsCaption(MultiStepShown());
    placement->ShowSteps(MultiStepShown(), grow);
}

void CMainDlg::ShowCurrentStep()
{
    // Shows the panel of the selected step's action; without steps nothing changes.
    if (MultiStepShown())
        SelectActionByName(CurrentSettings().ReadString(StringId::LastSelection));
}

// ---- items ----

bool CMainDlg::AddPath(const QString& path)
{
    // Any refusal, such as a path nested in one already listed, is told to the user and the path
    // is not added.
    if (items.Add(path) == ItemList::Refusal::None)
        return true;
    WindowTexts::NestedPathRefused(this);
    return false;
}

// ---- state ----

void CMainDlg::SaveWindowState()
{
    // Position, size, category, last folder and list placement are gathered before the state is
    // written and flushed.
    state.TakePlace(pos(), size());
    state.categorySelection = picker->CategoryCombo()->currentIndex();
    state.lastDirectory = listPanel->lastDirectory;
    placement->RememberList();
    state.Save(*settingsRoot);
    listPanel->SaveColumnWidths(*settingsRoot);
    settingsRoot->Flush();
}

void CMainDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitting the screen needs the shown size, so it comes after the base handler.
    placement->FitScreen();
    if (state.listDetached && !listPanel->isVisible())
        placement->PlaceDetachedList();
}

// ---- closing ----

void CMainDlg::reject()
{
    // Only the first close stores settings: the current panel into its node, then the window
    // state.
    if (!closing) {
        closing = true;
        ReadControls();
        action->Save(action->Node());
        SaveWindowState();
    }
    QDialog::reject();
}

void CMainDlg::contextMenuEvent(QContextMenuEvent* e)
{
    // A right click anywhere in the window opens the window's menu at the cursor.
    bars->menu->popup(e->globalPos());
}
