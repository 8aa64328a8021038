#pragma once

#include "actions/framework/ChainRunner.h"
#include "actions/framework/PanelOwner.h"
#include "engine/FileDescriptor.h"

#include <QDialog>
#include <atomic>
#include <thread>
#include <QFont>
#include <QString>
#include <QTimer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Catalogue;
class CExecute;
class CListDlg;
class CMultiStepDlg;
class CRenameDlg;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class Registry;
class RenameInteraction;

// The rename window. Every entry point opens one modally: on a list of items, on a droplet to
// edit, or on a droplet to run over items. It owns the item paths, the settings root, every
// action panel, the file list panel and the action of the last preview.
class CMainDlg : public QDialog, public PanelOwner {
    Q_OBJECT

public:
    enum : int {
        ActionComboId = 1001,
        FilesId = 1002,
        FoldersId = 1003,
        SubfoldersId = 1004,
        CreateDropletId = 1005,
        SaveFileListId = 1007,
        CategoryComboId = 1009,
        MultiStepId = 1078,
        ProcessBarId = 1124,
        BottomBarId = 1125,
        BannerId = 1166,
        SaveId = 1, // takes the place of OK in the droplet modes
        AboutCommand = 16,
        SelectFontCommand = 17,
    };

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

    // ---- operations of the list and multi-step panels ----
    // Appends path unless it is listed, lies inside a listed folder or is a folder holding a
    // listed item; a refused path shows the "parent folders" box and gives false.
    bool AddPath(const QString& path);
    void RemovePath(const QString& path);
    void RemoveAllPaths();
    const QStringList& ItemPaths() const { return itemPaths; }
    // The selected step's node while the multi-step interface is shown, else the root.
    Registry& CurrentSettings();
    Registry& SettingsRoot() { return *settingsRoot; }
    bool MultiStepShown() const;
    // Saves the parameters the current panel shows into node (a step the user leaves, or the
    // current node).
    void SaveCurrentPanel(Registry& node);
    void SaveCurrentPanel();
    // Shows the selected step's action, loaded from the step, and refreshes the preview.
    void ShowCurrentStep();
    bool ProcessFiles() const { return processFiles != 0; }
    bool ProcessFolders() const { return processFolders != 0; }
    void SetSaveListEnabled(bool enabled);
    // Queues a preview refresh; several requests before it runs give one refresh.
    void PostPanelChanged();
    void ToggleDetached();

    // ---- commands ----
    void PerformRenames();
    void SaveFileList();
    void CreateDroplet();
    void SelectFont();
    void ShowAbout();
    void ToggleMultiStep();
    // Runs the preview now (the answer to the panel-changed message). A long list is previewed
    // on a worker thread and shown when it is done; PreviewPending tells whether one is running.
    void RefreshPreview();
    bool PreviewPending() const { return previewRunning || refreshQueued; }
    // Lists of at least this many items are previewed on the worker thread.
    static constexpr int BackgroundPreviewItems = 2000;

    // ---- what the window shows ----
    Mode GetMode() const { return mode; }
    CRenameDlg* CurrentPanel() const { return currentPanel; }
    CListDlg* ListPanel() const { return listPanel; }
    CMultiStepDlg* MultiStepPanel() const { return multiStepPanel; }
    Catalogue& Panels() { return *catalogue; }
    QMenu* WindowMenu() const { return windowMenu; }
    // The control carrying this template number, in the window or the list panel.
    QWidget* Control(int controlId) const;
    QComboBox* CategoryCombo() const { return categoryCombo; }
    QComboBox* ActionCombo() const { return actionCombo; }
    // Selects the action by display name as at start-up: its category, then the name.
    void SelectActionByName(const QString& name);
    const QString& LastSavePath() const { return lastSavePath; }
    const QString& BackupPath() const { return backupPath; }

    void OnPanelChanged(CRenameDlg* panel) override;

public slots:
    void reject() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CMainDlg(Mode mode, const QString& dropletPath, const QStringList& itemPaths, QWidget* owner);
    void Initialize();
    bool BackUpAndLoadDroplet();
    void RestoreUserSettings();
    void BuildControls();
    void FillCategoryCombo();
    void OnCategoryChanged();
    void OnActionChanged();
    void FillActionCombo(int category);
    void ReadControls();
    void PutControls();
    void ReadPanelControls(CRenameDlg& panel, Registry& node);
    // Load from node, take the values the user typed, build the action (which stores them).
    std::unique_ptr<CExecute> BuildAction(CRenameDlg& panel, Registry& node);
    void SaveWindowState();
    void RefreshSteps();
    // Shows the step panel exactly while the root has steps; with grow, the window grows to the
    // left by the panel's width (or gives that strip back).
    void ApplyMultiStepPanel(bool grow);
    // The window's "Process:" choices, "confirm" and questions, for every step of a chain.
    ChainRunner::Options ChainOptions() const;
    void ApplyListFont();
    void ApplyDetached();
    void PlaceDetachedList();
    void UpdateMultiStepCaption();
    void PreviewChain();
    void StartBackgroundPreview(std::unique_ptr<CExecute> action);
    void FinishBackgroundPreview();
    void WaitForBackgroundPreview();
    void RunChain();
    // Loads the current panel from the current node again after a chain used it for other steps.
    void ReloadCurrentPanel();
    bool WriteDropletTo(const QString& path);
    QString AskSavePath(const QString& filter, const QString& suffix);
    int Confirm() const;

    Mode mode;
    QStringList itemPaths;
    std::unique_ptr<Registry> settingsRoot;
    std::unique_ptr<Catalogue> catalogue;
    CRenameDlg* currentPanel = nullptr;
    std::unique_ptr<CExecute> previewAction;
    CListDlg* listPanel = nullptr;
    int processFiles = 1;
    int processFolders = 1;
    int processSubfolders = 0;
    QString dropletPath;
    QString backupPath;
    QString lastSavePath;
    int listDetached = 0;
    std::optional<QFont> listFont;
    CMultiStepDlg* multiStepPanel = nullptr;
    bool dropletLoaded = true;

    // The preview running on the worker thread: its action and the list it fills belong to the
    // worker until it reports back.
    std::thread previewThread;
    std::unique_ptr<CExecute> runningAction;
    DescriptorList runningList;
    std::unique_ptr<RenameInteraction> workerInteraction;
    std::atomic<bool> shuttingDown{false};
    std::atomic<bool> workerDone{false};
    bool previewRunning = false;
    bool refreshAfterPreview = false;
    QString databasePath;

    std::unique_ptr<RenameInteraction> ownInteraction;
    RenameInteraction* interaction = nullptr;

    bool handlingCategory = false;
    bool handlingAction = false;
    bool refreshQueued = false;
    bool closing = false;
    // Previews a change that the panels' 50 ms suppression swallowed.
    QTimer trailingRefresh;

    QWidget* leftColumn = nullptr;
    QFrame* banner = nullptr;
    QToolButton* menuButton = nullptr;
    QMenu* windowMenu = nullptr;
    QComboBox* categoryCombo = nullptr;
    QComboBox* actionCombo = nullptr;
    QWidget* panelArea = nullptr;
    QVBoxLayout* panelLayout = nullptr;
    QFrame* processBar = nullptr;
    QCheckBox* filesCheck = nullptr;
    QCheckBox* foldersCheck = nullptr;
    QCheckBox* subfoldersCheck = nullptr;
    QFrame* bottomBar = nullptr;
    QPushButton* createDropletButton = nullptr;
    QPushButton* saveListButton = nullptr;
    QPushButton* multiStepButton = nullptr;
    QPushButton* saveButton = nullptr;
};
