#include "actions/sequence/RenameFromFileDlg.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/sequence/ListFileManual.h"
#include "actions/sequence/RenameFromFileExecute.h"
#include "platform/ErrorText.h"
#include "ui/drawing/Look.h"

#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

// The local file a drag carries, if it carries exactly one.
QString DraggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return QString();
    return data->urls().front().toLocalFile();
}

} // namespace

CRenameFromFileDlg::CRenameFromFileDlg()
    : CRenameDlg(ActionId::RenameFromFile), statusText(NameList::StatusText(*nameMap, false))
{
    PrefixedLastSelection();
    String(StringId::RenameFromFileList, listPath).Control(Path);
    chooseListFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(),
                                            QStringLiteral("All supported files (*.txt *.csv);;Text Files (*.txt);;"
                                                           "Csv Files (*.csv)"));
    };
    openManual = [](const QUrl& address) { QDesktopServices::openUrl(address); };
}

QUrl CRenameFromFileDlg::ManualAddress()
{
    return QUrl::fromLocalFile(ListFileManual::PagePath());
}

void CRenameFromFileDlg::CreateControls()
{
    QLineEdit* path = Edit(Path);
    path->installEventFilter(this);
    // Connected before the base's own notification, so the list is read before the preview.
    connect(path, &QLineEdit::textEdited, this, [this](const QString& text) { LoadNameList(text, Trigger::Typing); });
    QPushButton* browse = Button(Browse, QStringLiteral("Browse ..."));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseListFile ? chooseListFile(Widget()) : QString();
        if (!chosen.isEmpty())
            TakePathFromCommand(chosen);
    });
    QPushButton* help = Button(Help, QStringLiteral("?"));
    help->setMaximumWidth(help->sizeHint().height() + 8);
    connect(help, &QPushButton::clicked, this, [this] {
        if (const int code = ListFileManual::WritePage())
            Drawing::ShowMessage(QMessageBox::Critical, Widget(), QStringLiteral("Error"), Platform::ErrorText(code));
        else if (openManual)
            openManual(ManualAddress());
    });
    auto* pathRow = new QWidget(Widget());
    auto* pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    pathLayout->addWidget(path, 1);
    pathLayout->addWidget(browse);
    pathLayout->addWidget(help);
    AddRow({Label(PathLabel, QStringLiteral("From File:")), pathRow});

    QLabel* status = Label(Status, statusText);
    QPushButton* clear = Button(Clear, QStringLiteral("Clear"));
    connect(clear, &QPushButton::clicked, this, [this] {
        ClearNameList();
        NotifyParametersChanged();
    });
    QPushButton* reload = Button(Reload, QStringLiteral("Reload"));
    connect(reload, &QPushButton::clicked, this, [this] {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(Path)))
            LoadNameList(edit->text(), Trigger::Command);
    });
    auto* statusRow = new QWidget(Widget());
    auto* statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(status, 1);
    statusLayout->addWidget(clear);
    statusLayout->addWidget(reload);
    AddRow({new QWidget(Widget()), statusRow});
}

void CRenameFromFileDlg::SetInitialFocus()
{
    if (QWidget* path = Control(Path))
        path->setFocus();
}

// A path put into the box (the panel shown with a stored path, a step selected) is read at once.
void CRenameFromFileDlg::UpdateControlStates()
{
    auto* edit = qobject_cast<QLineEdit*>(Control(Path));
    if (edit && (!attempted || edit->text() != attemptedPath))
        LoadNameList(edit->text(), Trigger::Shown);
}

void CRenameFromFileDlg::TakePathFromCommand(const QString& path)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(Path)))
        edit->setText(path);
    listPath = path;
    LoadNameList(path, Trigger::Command);
    NotifyParametersChanged();
}

void CRenameFromFileDlg::LoadNameList(const QString& path, Trigger trigger)
{
    attemptedPath = path;
    attempted = true;
    failure.clear();
    using Outcome = NameList::LoadResult::Outcome;
    auto fresh = std::make_shared<NameMap>();
    const NameList::LoadResult result = NameList::LoadNameListFile(path, *fresh);
    if (result.outcome == Outcome::Loaded) {
        nameMap = std::move(fresh);
        SetStatus(NameList::StatusText(*nameMap, true));
        if (trigger != Trigger::Shown)
            NotifyParametersChanged();
        return;
    }
    // A file that is no list leaves none: the pairs before a bad line would rename by half a list
    // the status calls "Nothing loaded.". A file that cannot be read leaves the list as it was.
    if (result.outcome == Outcome::NotUtf8 || result.outcome == Outcome::WrongColumns)
        ClearNameList();
    if (!Widget()) {
        // Nobody would see it, and the run would rename nothing without a word.
        failure = path.isEmpty()
                      ? QStringLiteral("no list file is set; set \"%1\"").arg(ValueNameOf(StringId::RenameFromFileList))
                      : path + QStringLiteral(": ") + result.message;
        return;
    }
    // While typing, or on showing a stored path, a path that is no file yet is not worth a box.
    const bool unfinished =
        trigger != Trigger::Command && (result.outcome == Outcome::Missing || result.outcome == Outcome::IsFolder);
    if (!unfinished)
        Drawing::ShowMessage(QMessageBox::Critical, Widget(), QStringLiteral("Error"), result.message);
}

void CRenameFromFileDlg::ClearNameList()
{
    nameMap = std::make_shared<NameMap>();
    SetStatus(NameList::StatusText(*nameMap, false));
}

void CRenameFromFileDlg::SetStatus(const QString& text)
{
    statusText = text;
    if (auto* status = qobject_cast<QLabel*>(Control(Status)))
        status->setText(text);
}

std::unique_ptr<CExecute> CRenameFromFileDlg::BuildExecute(const ExecuteOptions& options)
{
    // A run without the window reads the list as it is now; in the window the box has read it,
    // unless a step of a chain names another list than the one the box shows.
    if (!Widget() || !attempted || listPath != attemptedPath)
        LoadNameList(listPath, Trigger::Shown);
    if (!Widget() && !failure.isEmpty())
        return nullptr;
    return std::make_unique<CRenameFromFileExecute>(options, nameMap);
}

bool CRenameFromFileDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return CRenameDlg::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = DraggedFile(drop->mimeData());
    if (file.isEmpty())
        return CRenameDlg::eventFilter(watched, event);
    drop->acceptProposedAction();
    if (type == QEvent::Drop)
        TakePathFromCommand(file);
    return true;
}
