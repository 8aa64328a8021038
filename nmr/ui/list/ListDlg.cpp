/*
 * Builds and drives the file list panel: a tree view over FileListModel with an order bar above
 * it, a clash count line, and a bottom bar of bitmap buttons. Rows come from the host through
 * ShowPaths or ShowItems, and each of these ends in AfterRowsChanged, which enables Perform
 * Renames and Save List and lays out the columns again. The add and remove commands never touch
 * the rows themselves; they change the host's paths and call Refresh, which posts a panel change
 * so that the host hands back new rows. Saved column widths are read once, on the first layout
 * while visible, and the columns are refitted on each resize of the viewport.
 */
#include "ui/list/ListDlg.h"

#include "platform/FileNames.h"

#include "drawing/ControlTags.h"

#include "settings/StringTable.h"
#include "drawing/FolderDialog.h"
#include "settings/Registry.h"
#include "ui/list/FileListModel.h"
#include "ui/list/FolderDelegate.h"
#include "ui/list/ListOrderBar.h"
#include "ui/list/ListRows.h"
#include "ui/list/RowToolTips.h"
#include "ui/list/NameBytesDelegate.h"
#include "ui/window/WindowHost.h"
#include "ui/window/OptionsSheet.h"
#include "drawing/BmpBar.h"
#include "drawing/BmpButton.h"
#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"
#include "drawing/ODListCtrl.h"
#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QtGlobal>
#include <QVBoxLayout>

namespace {

constexpr int DetailColumnWidth = 120;
constexpr int EmptyStripBitmap = 1084;
constexpr int EmptyPictureBitmap = 1085;
constexpr int BarBitmap = 1077;
const QColor BarEdge(0xc2, 0xc7, 0xbc);


// The folder part of a path: everything before its last separator.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // With no slash, or only the root slash, the result is "/": "a.txt" and "/a.txt" both give
    // "/", while "/home/a.txt" gives "/home".
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString LocatedInFolders()
{
    return Tr("Some files could not be added.\nYou cannot add files that are located in folders that are already in "
              "the list.\nThis would compromise the \"Process Subfolders\" feature.");
}

} // namespace

CListDlg::CListDlg(ListHost& host, QWidget* parent) : QWidget(parent), host(host), window(parent)
{
    setProperty("controlId", static_cast<int>(TemplateDocked));
    setObjectName(QStringLiteral("listPanel"));
    setAcceptDrops(true);
    // The default dialogs; tests replace these functions before calling AddFiles or AddFolder.
    chooseFiles = [](QWidget* parent, const QString& start) {
        return QFileDialog::getOpenFileNames(parent, QString(), start);
    };
    chooseFolders = [](QWidget* parent, const QString& start) {
        CFolderDialog dialog(Tr("Add Folder"), start, parent,
                             CFolderDialog::FileSystemFoldersOnly | CFolderDialog::MultipleFolders);
        // Anything but a confirmed choice gives an empty list, which AddFolder treats as nothing
        // to add.
        return dialog.DoModal() == CFolderDialog::Chosen ? dialog.GetFolderPaths() : QStringList();
    };
    BuildControls();
}

void CListDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    model = new FileListModel(this);
    view = Drawing::Tagged(new Drawing::CODListCtrl(this), ListId);
    view->SetEmptyBitmaps(EmptyStripBitmap, EmptyPictureBitmap);
    view->SetEmptyText(Tr("Drop files and folders here, or add them with the buttons below."));
    view->setAccessibleName(Tr("Items"));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &CListDlg::ShowRowMenu);
    view->installEventFilter(this);
    view->setModel(model);
    // The name columns draw through NameBytesDelegate; every other column falls back to
    // FolderDelegate, which elides the folder column at the left.
    auto* names = new NameBytesDelegate(view);
    view->setItemDelegateForColumn(0, names);
    view->setItemDelegateForColumn(1, names);
    view->setItemDelegate(new FolderDelegate(*model, view));
    new RowToolTips(*view, model->PictureThumbnails());
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    // The bar sits above the view and keeps its combo in step with the header's sort indicator.
    orderBar = new ListOrderBar(*model, *view->header(), this);
    layout->addWidget(orderBar);
    layout->addWidget(view, 1);
    // Column layout is driven by the viewport's resize, not the panel's; see eventFilter.
    view->viewport()->installEventFilter(this);
    // Remove's enabled state is worked out again when the selection changes and when the model is
    // reset.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CListDlg::UpdateRemoveState);
    connect(model, &QAbstractItemModel::modelReset, this, &CListDlg::UpdateRemoveState);

    clashCount = new Drawing::CODLabel(QString(), this);
    clashCount->setObjectName(QStringLiteral("clashCount"));
    clashCount->setContentsMargins(4, 3, 4, 3);
    // Hidden until a preview reports a clash; ShowClashCount shows it.
    clashCount->hide();
    layout->addWidget(clashCount);

    bottomBar = Drawing::Tagged(new Drawing::CBmpBar(BarBitmap, this), BottomBarId);
    bottomBar->SetEdgeColour(Drawing::CBmpBar::Edge::Top, BarEdge);
    auto* bar = new QHBoxLayout(bottomBar);
    bar->setContentsMargins(6, 7, 8, 7);
    bar->setSpacing(2);
    // One bitmap button: its control id, an untranslated caption and tip (translated in the loop),
    // three bitmap ids, and the command its click runs.
    struct Small {
        int id;
        const char* text;
        const char* tip;
        int normal, pressed, disabled;
        void (CListDlg::*command)();
    };
    const Small smallButtons[] = {
        {OptionsId, QT_TRANSLATE_NOOP("Nomora", "Options..."),
         QT_TRANSLATE_NOOP("Nomora", "Advanced Options"), 1055, 1056, 1060, &CListDlg::ShowOptions},
        {AddFilesId, QT_TRANSLATE_NOOP("Nomora", "Add Files..."),
         QT_TRANSLATE_NOOP("Nomora", "Add File"), 1049, 1050, 1057, &CListDlg::AddFiles},
        {AddFolderId, QT_TRANSLATE_NOOP("Nomora", "Add Folder..."),
         QT_TRANSLATE_NOOP("Nomora", "Add Folder"), 1051, 1052, 1058, &CListDlg::AddFolder},
        {RemoveId, QT_TRANSLATE_NOOP("Nomora", "Remove"),
         QT_TRANSLATE_NOOP("Nomora", "Remove File/ Folder"), 1083, 1082, 1081, &CListDlg::Remove},
        {RemoveAllId, QT_TRANSLATE_NOOP("Nomora", "Remove All"),
         QT_TRANSLATE_NOOP("Nomora", "Remove All"), 1053, 1054, 1059, &CListDlg::RemoveAll},
    };
    for (const Small& small : smallButtons) {
        // Tagging the button with its id is what lets Button find it later.
        auto* button = Drawing::Tagged(new Drawing::CBmpButton(Tr(small.text), bottomBar), small.id);
        button->SetBitmaps(small.normal, small.pressed, small.disabled);
        button->setToolTip(Tr(small.tip));
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this, small.command);
    }
    auto* removeFiles = Drawing::Tagged(new Drawing::CODButton(Tr("Remove Files from List"), bottomBar), RemoveFilesId);
    removeFiles->hide();
    bar->addStretch(1);
    // Shown only while the panel is detached (see SetDetached); its click asks the host to dock
    // the panel again.
    auto* detach = Drawing::Tagged(new Drawing::CODButton(Tr("De&tach"), bottomBar), DetachId);
    detach->setAutoDefault(false);
    detach->hide();
    bar->addWidget(detach);
    connect(detach, &QPushButton::clicked, this, [this] { host.ToggleDetached(); });
    auto* perform = Drawing::Tagged(new Drawing::CODButton(Tr("&Perform Renames"), bottomBar), PerformRenamesId);
    QFont bold = perform->font();
    bold.setWeight(QFont::Bold);
    perform->setFont(bold);
    // The minimum width comes from the bold font's size hint, so the layout never squeezes the
    // bold caption.
    perform->setMinimumWidth(perform->sizeHint().width());
    perform->setAutoDefault(false);
    bar->addWidget(perform);
    connect(perform, &QPushButton::clicked, this, [this] { host.PerformRenames(); });
    layout->addWidget(bottomBar);
    // Sets the starting state of the buttons from the model, which is still empty.
    AfterRowsChanged();
}

QAbstractButton* CListDlg::Button(int controlId) const
{
    return Drawing::FindTagged<QAbstractButton>(this, controlId);
}

int CListDlg::RowCount() const
{
    return model->rowCount();
}

// ---- rows ----

void CListDlg::ShowPaths(const QStringList& paths)
{
    // Plain paths carry no conflicts, so the clash line is hidden; the empty title list leaves
    // only the name columns.
    ShowClashCount(0);
    model->SetRows(ListRows::OfPaths(paths), {});
    AfterRowsChanged();
}

void CListDlg::ShowItems(const DescriptorList& list, bool showFiles, bool showFolders, const PreviewConflicts& conflicts)
{
    // A numbering action's list reads in the order of its numbers, until the user orders it.
    const bool numbers = ListRows::NumbersItems(host.CurrentCategory());
    // The numbering flag goes from false to true only on switching into a numbering action, so
    // ByAction is forced once; an order the user picks afterwards stays for as long as that action
    // stays current.
    if (numbers && !numbering)
        model->SetOrder(FileListModel::ByAction);
    numbering = numbers;
    QStringList titles;
    std::vector<FileListModel::Row> rows = ListRows::OfPreview(list, showFiles, showFolders, conflicts, titles);
    // Counts the conflict entries, whether or not their rows pass the Files/Folders filter.
    ShowClashCount(static_cast<int>(conflicts.size()));

    // The widths are taken before SetRows, because a reset gives every column the default width.
    const int oldColumns = model->columnCount();
    const int width0 = view->columnWidth(0);
    const int width1 = view->columnWidth(1);
    model->SetRows(std::move(rows), titles);
    // Comparing column 0's width also catches a reset that kept the same number of columns.
    if (model->columnCount() != oldColumns || view->columnWidth(0) != width0) {
        // A reset gives every column the default width; the first two keep theirs.
        view->setColumnWidth(0, width0);
        view->setColumnWidth(1, width1);
        // Detail columns always start at the fixed width; only the two name columns keep what the
        // user set.
        for (int column = 2; column < model->columnCount(); ++column)
            view->setColumnWidth(column, DetailColumnWidth);
    }
    AfterRowsChanged();
}

void CListDlg::ShowClashCount(int count)
{
    // Both wordings go through Tr so that a translation can word the singular apart; a count of 0
    // sets the text but hides the label.
    clashCount->setText(count == 1 ? Tr("1 name would clash")
                                   : Tr("%1 names would clash").arg(count));
    clashCount->setVisible(count > 0);
}

void CListDlg::AfterRowsChanged()
{
    // Perform Renames and Save List are enabled only while at least one row is shown.
    const bool any = model->rowCount() > 0;
    if (QAbstractButton* perform = Button(PerformRenamesId))
        perform->setEnabled(any);
    host.SetSaveListEnabled(any);
    LayoutColumns();
    UpdateRemoveState();
}

void CListDlg::UpdateRemoveState()
{
    // Only the rows of listed items count, so a selection made only of a folder's contents leaves
    // Remove disabled.
    if (QAbstractButton* remove = Button(RemoveId))
        remove->setEnabled(!SelectedItems().isEmpty());
}

void CListDlg::SaveColumnWidths(Registry& root) const
{
    // Only the two name columns are saved; detail columns are set to DetailColumnWidth each time
    // the columns change.
    root.WriteInt(StringTable::Text(StringId::List1), view->columnWidth(0));
    root.WriteInt(StringTable::Text(StringId::List2), view->columnWidth(1));
}

void CListDlg::ApplyFont(const QFont& font)
{
    listFont = font;
    fontApplied = true;
    view->setFont(font);
}

void CListDlg::LayoutColumns()
{
    const int client = view->viewport()->width();
    // The saved widths are applied once, on the first call while the panel is visible, because
    // before that its width is not final.
    if (!columnsSized && isVisible()) {
        columnsSized = true;
        Registry& root = host.SettingsRoot();
        const int list1 = root.ReadInt(StringTable::Text(StringId::List1));
        // A value of -1 is taken to mean that no width was saved.
        if (list1 != -1) {
            view->setColumnWidth(0, list1);
            view->setColumnWidth(1, root.ReadInt(StringTable::Text(StringId::List2)));
        } else {
            // Halves the panel's width after a margin of 18 quarter-characters, less 20: a width
            // of 600 with an average character width of 8 gives (600 - 36) / 2 - 20 = 262 for each
            // column.
            const int each = (width() - 18 * fontMetrics().averageCharWidth() / 4) / 2 - 20;
            view->setColumnWidth(0, each);
            view->setColumnWidth(1, each);
        }
    }
    // With only the two name columns, the viewport is split between them and the second takes the
    // odd pixel (601 gives 300 and 301); this runs after the saved widths and so overrides them.
    if (model->columnCount() == 2 && client > 0) {
        view->setColumnWidth(0, client / 2);
        view->setColumnWidth(1, client - client / 2);
    } else if (model->columnCount() == 3 && model->FolderColumn() == 2 && client > 0) {
        // The names and their folder share the width, the folder a little less.
        const int name = client * 7 / 20;
        view->setColumnWidth(0, name);
        view->setColumnWidth(1, name);
        view->setColumnWidth(2, client - 2 * name);
    }
}

// The columns follow the list's client area. Its size settles after the panel's own resize (when
// the window is first shown the view gets its pending resize last), so the viewport is watched.
bool CListDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Each resize of the viewport fits the columns to the new client width.
    if (watched == view->viewport() && event->type() == QEvent::Resize)
        LayoutColumns();
    // Delete removes the selected rows, as the Remove button does when it may.
    if (watched == view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only an unmodified Delete is handled; the key is consumed even while Remove is disabled,
        // so the view never handles it itself.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            if (Button(RemoveId)->isEnabled())
                Remove();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CListDlg::ShowRowMenu(const QPoint& position)
{
    // A right-click on empty space shows no menu.
    const QModelIndex index = view->indexAt(position);
    if (!index.isValid())
        return;
    // A right-click on a row outside the selection selects that row alone, so the menu acts on
    // what was clicked; on a selected row the whole selection stays.
    if (!view->selectionModel()->isRowSelected(index.row(), QModelIndex()))
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QMenu menu(this);
    QAction* remove = menu.addAction(Tr("&Remove"));
    // The shortcut labels the entry with Delete, the key that eventFilter handles.
    remove->setShortcut(QKeySequence::Delete);
    remove->setEnabled(Button(RemoveId)->isEnabled());
    connect(remove, &QAction::triggered, this, &CListDlg::Remove);
    // exec blocks until the menu closes, so the menu can live on the stack.
    menu.exec(view->viewport()->mapToGlobal(position));
}

void CListDlg::changeEvent(QEvent* event)
{
    // The base handler runs first, so font() already holds the new font.
    QWidget::changeEvent(event);
    // The bold caption of "Perform Renames" follows the panel's font.
    if (event->type() == QEvent::FontChange)
        if (QAbstractButton* perform = Button(PerformRenamesId)) {
            QFont bold = font();
            bold.setWeight(QFont::Bold);
            perform->setFont(bold);
            perform->setMinimumWidth(perform->sizeHint().width());
        }
}

// ---- adding and removing ----

void CListDlg::AddPaths(const QStringList& paths, bool folders)
{
    bool anyRefused = false;
    bool anyAdded = false;
    // Every path is tried even after a refusal, and the warning appears at most once per call.
    for (const QString& path : paths) {
        if (host.AddPath(path))
            anyAdded = true;
        else
            anyRefused = true;
    }
    if (anyRefused)
        Drawing::ShowMessage(QMessageBox::Warning, this, Tr("Alert"), LocatedInFolders());
    if (anyAdded) {
        // Files "/a/x.txt" then "/b/y.txt" start the next dialog in "/b"; for folders the last
        // folder itself is used. The last path given decides, whether or not that one was added.
        lastDirectory = folders ? paths.constLast() : FolderOf(paths.constLast());
        // Refresh only posts a change; the rows update when the host answers.
        Refresh();
    }
}

void CListDlg::AddFiles()
{
    // With no chooser set, nothing is added.
    const QStringList files = chooseFiles ? chooseFiles(this, lastDirectory) : QStringList();
    if (!files.isEmpty())
        AddPaths(files);
}

void CListDlg::AddFolder()
{
    const QStringList folders = chooseFolders ? chooseFolders(this, lastDirectory) : QStringList();
    if (!folders.isEmpty())
        AddPaths(folders, true);
}

void CListDlg::AddDroppedPaths(const QStringList& paths)
{
    if (!paths.isEmpty())
        AddPaths(paths);
}

void CListDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted; anything else is refused at entry.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CListDlg::dropEvent(QDropEvent* event)
{
    QStringList paths;
    const auto urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile()) {
            QString path = Platform::LocalFileOfUrl(url);
            // Trailing slashes are dropped, so a folder dropped as "/a/b/" matches a listed
            // "/a/b"; the root "/" keeps its single slash.
            while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
                path.chop(1);
            paths << path;
        }
    // The drop is accepted even when no URL was a local file; AddDroppedPaths ignores an empty
    // list.
    event->acceptProposedAction();
    AddDroppedPaths(paths);
}

QStringList CListDlg::SelectedItems() const
{
    QStringList paths;
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected) {
        const FileListModel::Row& row = model->RowAt(index.row());
        // Rows with a negative index are a folder's contents; they are removed only along with
        // their folder.
        if (row.data >= 0) // a listed item, not a folder's contents
            paths << row.path;
    }
    return paths;
}

void CListDlg::Remove()
{
    const QStringList paths = SelectedItems();
    if (paths.isEmpty())
        return;
    for (const QString& path : paths)
        host.RemovePath(path);
    // The selection is cleared before Refresh, because the host's answer replaces its rows.
    view->selectionModel()->clearSelection();
    Refresh();
}

void CListDlg::RemoveAll()
{
    // The host empties its paths, and Refresh brings back the empty rows.
    host.RemoveAllPaths();
    Refresh();
}

void CListDlg::ShowOptions()
{
    COptionsSheet sheet(host.SettingsRoot(), this);
    // Modal; the sheet works on the host's settings root.
    sheet.exec();
}

void CListDlg::Refresh()
{
    // Posting rather than rebuilding here means that several changes in one call chain lead to a
    // single new set of rows.
    host.PostPanelChanged();
}

// ---- docked or detached ----

void CListDlg::SetDetached(bool detach)
{
    detached = detach;
    // The controlId property names which template the panel is using, docked or detached.
    setProperty("controlId", static_cast<int>(detach ? TemplateDetached : TemplateDocked));
    if (detach) {
        // Qt hides a widget it reparents, so the panel has to be shown again after this call; the
        // model and its rows are untouched.
        setParent(window, Qt::Window);
        setWindowTitle(QStringLiteral("Nomora 5"));
    } else {
        setParent(window, Qt::Widget);
    }
    Button(AddFilesId)->setText(detach ? Tr("Add Files to List...") : Tr("Add Files..."));
    Button(AddFolderId)->setText(detach ? Tr("Add Folder to List...") : Tr("Add Folder..."));
    // Detach is visible only in the detached window, where it docks the panel back.
    Button(DetachId)->setVisible(detach);
}

void CListDlg::closeEvent(QCloseEvent* event)
{
    // Closing the detached window docks it again; the rows stay.
    if (detached) {
        // Ignoring the event keeps the widget alive; the host then docks it through SetDetached.
        event->ignore();
        host.ToggleDetached();
        return;
    }
    QWidget::closeEvent(event);
}
