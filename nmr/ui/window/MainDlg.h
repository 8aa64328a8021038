#pragma once

#include "panels/framework/PanelOwner.h"
#include "panels/framework/RenameDlg.h"
#include "ui/window/AboutBox.h"
#include "ui/window/ActionPicker.h"
#include "ui/window/CurrentAction.h"
#include "ui/window/MetadataNotices.h"
#include "ui/droplet/DropletSession.h"
#include "ui/list/ItemList.h"
#include "ui/window/PreviewController.h"
#include "ui/window/SaveCommands.h"
#include "ui/window/WindowBars.h"
#include "ui/window/WindowFont.h"
#include "ui/window/WindowGeometry.h"
#include "ui/window/WindowHost.h"
#include "ui/window/WindowState.h"
#include "drawing/Look.h"

#include <QDialog>
#include <QPushButton>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class Catalogue;
class CExecute;
class CListDlg;
class CMultiStepDlg;
class CRenameDlg;
class MessageBoxErrorReporter;
class QCheckBox;
class QComboBox;
class QMenu;
class Registry;
class RenameInteraction;
class RunSummaryLine;

// The rename window. Every entry point opens one modally: on a list of items, on a droplet to
// edit, or on a droplet to run over items. It lays out and wires the parts that do the work: the
// item list, the action picker with the panels, the preview controller, the file list and step
// panels, the droplet session and the stored window state.
class CMainDlg : public QDialog, public PanelOwner, public ListHost, public StepHost {
    Q_OBJECT

public:
    enum : int {
        ActionComboId = ActionPicker::ActionComboId,
        CategoryComboId = ActionPicker::CategoryComboId,
        FilesId = WindowBars::FilesId,
        FoldersId = WindowBars::FoldersId,
        SubfoldersId = WindowBars::SubfoldersId,
        CreateDropletId = WindowBars::CreateDropletId,
        SaveFileListId = WindowBars::SaveFileListId,
        MultiStepId = WindowBars::MultiStepId,
        ProcessBarId = WindowBars::ProcessBarId,
        BottomBarId = WindowBars::BottomBarId,
        BannerId = WindowBars::BannerId,
        SaveId = WindowBars::SaveId, // takes the place of OK in the droplet modes
        AboutCommand = WindowBars::AboutCommand,
        SelectFontCommand = WindowBars::SelectFontCommand,
    };
    static constexpr int BackgroundPreviewItems = PreviewController::BackgroundItems;

    enum class Mode { Normal, DropletEditing, DropletRun };

    CMainDlg(const QStringList& itemPaths, QWidget* owner);
    CMainDlg(const QString& dropletPath, QWidget* owner);
    CMainDlg(const QString& dropletPath, const QStringList& itemPaths, QWidget* owner);
    ~CMainDlg() override;

    // Who answers the per-item questions of every run; the window's dialogs unless a test sets
    // its own (not owned; must outlive the window's runs).
    void SetInteraction(RenameInteraction* interaction);
    // Save-file dialogs of "Save File List..." and "Create Droplet...": caption, initial path,
    // filter, default suffix; an empty answer cancels. Tests put their own in.
    std::function<QString(QWidget*, const QString&, const QString&, const QString&, const QString&)> chooseSavePath;
    // The font dialog of "Select Font..."; an empty family cancels.
    std::function<QString(QWidget*, const QFont&)> chooseFontFamily;

    // ---- the list and step panels' side (ListHost, StepHost) ----
    bool AddPath(const QString& path) override;
    void RemovePath(const QString& path) override { items.Remove(path); }
    void RemoveAllPaths() override { items.Clear(); }
    Registry& SettingsRoot() override { return *settingsRoot; }
    Registry& CurrentSettings() override { return action->Node(); }
    void SaveCurrentPanel(Registry& node) override { action->Save(node); }
    void ShowCurrentStep() override;
    bool HasAction(const QString& name) const override { return action->HasAction(name); }
    void PostPanelChanged() override;
    void ToggleDetached() override { placement->ToggleDetached(); }
    void PerformRenames() override;
    void SetSaveListEnabled(bool enabled) override { bars->saveList->setEnabled(enabled); }
    int CurrentCategory() const override { return CurrentPanel() ? CurrentPanel()->GetCategory() : 0; }
    void OnPanelChanged(CRenameDlg*) override { PostPanelChanged(); }
    void OnPanelChangeHeldBack(CRenameDlg*) override { trailingRefresh.start(); }

    const QStringList& ItemPaths() const { return items.Paths(); }
    bool MultiStepShown() const { return action && action->StepsShown(); }

    // ---- commands ----
    void SaveFileList() { saving->SaveFileList(); }
    void CreateDroplet() { saving->CreateDroplet(); }
    void SelectFont();
    void ShowAbout() { ShowAboutBox(this); }
    void UndoLastRenames();
    void ToggleMultiStep();
    // Runs the preview now (the answer to the panel-changed message). A long list is previewed
    // on a worker thread and shown when it is done; PreviewPending tells whether one is running.
    void RefreshPreview();
    bool PreviewPending() const { return preview->Running() || refreshQueued; }

    // ---- what the window shows ----
    Mode GetMode() const { return mode; }
    CRenameDlg* CurrentPanel() const { return picker->CurrentPanel(); }
    CListDlg* ListPanel() const { return listPanel; }
    // "200 renamed, 3 skipped. Undo" after a run that kept its items.
    RunSummaryLine* SummaryLine() const { return summary; }
    CMultiStepDlg* MultiStepPanel() const { return multiStepPanel; }
    Catalogue& Panels() { return *catalogue; }
    QMenu* WindowMenu() const { return bars->menu; }
    // The control carrying this template number, in the window or the list panel.
    QWidget* Control(int controlId) const;
    QComboBox* CategoryCombo() const { return picker->CategoryCombo(); }
    QComboBox* ActionCombo() const { return picker->ActionCombo(); }
    // Selects the action by display name as at start-up: its category, then the name.
    void SelectActionByName(const QString& name) { picker->SelectActionByName(name); }
    const QString& LastSavePath() const { return saving->LastSavePath(); }
    QString BackupPath() const { return droplet ? droplet->BackupPath() : QString(); }

public slots:
    void reject() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CMainDlg(Mode mode, const QString& dropletPath, const QStringList& itemPaths, QWidget* owner);
    void Initialize();
    void BuildControls();
    void OnActionChosen(CRenameDlg* panel);
    void ReadControls() { bars->ReadProcess(state); }
    // What every command does first: reads the controls, saves the window state when asked, and
    // builds the current panel's action from what the user typed; null when there is none.
    std::unique_ptr<CExecute> PrepareCommand(bool saveState);
    void SaveWindowState();
    void ShowStepPanel(bool grow);
    void RunDroplet();
    // Names them once, when there are any.
    void TellUnknownActions();

    // First of the members: the look holds while the window and everything it opens live.
    Drawing::LookScope look;
    Mode mode;
    ItemList items;
    std::unique_ptr<Registry> settingsRoot;
    std::unique_ptr<MessageBoxErrorReporter> dropletErrors;
    std::unique_ptr<DropletSession> droplet;
    std::unique_ptr<Catalogue> catalogue;
    WindowState state;
    QString dropletPath;
    WindowFont listFont;

    std::unique_ptr<RenameInteraction> ownInteraction;
    RenameInteraction* interaction = nullptr;
    PreviewController* preview = nullptr;

    bool refreshQueued = false;
    bool closing = false;
    MetadataNotices metadata{this};
    // Previews a change that the panels' 50 ms suppression held back, this long after the last
    // change, so the list never ends on the result of an older value.
    static constexpr int TrailingRefreshMs = 80;
    QTimer trailingRefresh;

    QWidget* leftColumn = nullptr;
    WindowBars* bars = nullptr;
    std::unique_ptr<WindowGeometry> placement;
    std::unique_ptr<CurrentAction> action;
    std::unique_ptr<SaveCommands> saving;
    ActionPicker* picker = nullptr;
    CListDlg* listPanel = nullptr;
    RunSummaryLine* summary = nullptr;
    CMultiStepDlg* multiStepPanel = nullptr;
};
