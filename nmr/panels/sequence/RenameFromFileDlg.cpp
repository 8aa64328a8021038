#include "panels/sequence/RenameFromFileDlg.h"

#include "actions/sequence/ListFileManual.h"
#include "drawing/Look.h"
#include "panels/framework/HelpBrowser.h"
#include "platform/ErrorText.h"
#include "platform/FileNames.h"
#include "platform/Translate.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

using C = CRenameFromFileSettings;

namespace {

// The local file a drag carries, if it carries exactly one.
QString DraggedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return QString();
    return Platform::LocalFileOfUrl(data->urls().front());
}

} // namespace

CRenameFromFileDlg::CRenameFromFileDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
    chooseListFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, Tr("Open"), QString(),
                                            Tr("All supported files (*.txt *.csv);;Text Files (*.txt);;"
                                                           "Csv Files (*.csv)"));
    };
    openManual = [this](const QUrl& address) { HelpBrowser::Show(Widget(), address.toLocalFile()); };
}

QUrl CRenameFromFileDlg::ManualAddress()
{
    return QUrl::fromLocalFile(ListFileManual::PagePath());
}

void CRenameFromFileDlg::CreateControls()
{
    QLineEdit* path = Edit(C::Path);
    path->installEventFilter(this);
    // Connected before the base's own notification, so the list is read before the preview.
    connect(path, &QLineEdit::textEdited, this, [this](const QString& text) { LoadNameList(text, Trigger::Typing); });
    QPushButton* browse = Button(C::Browse, Tr("Browse ..."));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseListFile ? chooseListFile(Widget()) : QString();
        if (!chosen.isEmpty())
            TakePathFromCommand(chosen);
    });
    QPushButton* help = Button(C::Help, QStringLiteral("?"));
    help->setMaximumWidth(help->sizeHint().height() + 8);
    connect(help, &QPushButton::clicked, this, [this] {
        if (const int code = ListFileManual::WritePage())
            Drawing::ShowMessage(QMessageBox::Critical, Widget(), Tr("Error"), Platform::ErrorText(code));
        else if (openManual)
            openManual(ManualAddress());
    });
    auto* pathRow = new QWidget(Widget());
    auto* pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    pathLayout->addWidget(path, 1);
    pathLayout->addWidget(browse);
    pathLayout->addWidget(help);
    AddRow({Label(C::PathLabel, Tr("From File:")), pathRow});

    QLabel* status = Label(C::Status, S().statusText);
    status->setWordWrap(true); // the count of matches makes it long
    QPushButton* clear = Button(C::Clear, Tr("Clear"));
    connect(clear, &QPushButton::clicked, this, [this] {
        S().ClearNameList();
        ShowStatus();
        NotifyParametersChanged();
    });
    QPushButton* reload = Button(C::Reload, Tr("Reload"));
    connect(reload, &QPushButton::clicked, this, [this] {
        if (auto* edit = qobject_cast<QLineEdit*>(Control(C::Path)))
            LoadNameList(edit->text(), Trigger::Command);
    });
    auto* statusRow = new QWidget(Widget());
    auto* statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(status, 1);
    statusLayout->addWidget(clear);
    statusLayout->addWidget(reload);
    AddRow({new QWidget(Widget()), statusRow});

    // While the box is there, builds keep the list it read and its messages tell of new reads.
    CRenameFromFileSettings& settings = S();
    settings.showRead = [this](const NameList::LoadResult& result) { ShowRead(result, Trigger::Shown); };
    // A long list is previewed on a worker thread: the count reaches the label through its own.
    QPointer<QLabel> shown(status);
    settings.showMatches = [this, shown](int matched, int total) {
        QMetaObject::invokeMethod(this, [this, shown, matched, total] {
            if (!shown)
                return;
            matchText = MatchText(matched, total);
            ShowStatus();
        }, Qt::QueuedConnection);
    };
    connect(Widget(), &QObject::destroyed, this, [&settings] {
        settings.showRead = nullptr;
        settings.showMatches = nullptr;
    });
}

QString CRenameFromFileDlg::MatchText(int matched, int total)
{
    return Tr("%1 of %2 items match the list").arg(matched).arg(total);
}

void CRenameFromFileDlg::SetInitialFocus()
{
    if (QWidget* path = Control(C::Path))
        path->setFocus();
}

// A path put into the box (the panel shown with a stored path, a step selected) is read at once.
void CRenameFromFileDlg::UpdateControlStates()
{
    auto* edit = qobject_cast<QLineEdit*>(Control(C::Path));
    if (edit && !S().HasRead(edit->text()))
        LoadNameList(edit->text(), Trigger::Shown);
}

void CRenameFromFileDlg::TakePathFromCommand(const QString& path)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(C::Path)))
        edit->setText(path);
    S().listPath = path;
    LoadNameList(path, Trigger::Command);
    NotifyParametersChanged();
}

void CRenameFromFileDlg::LoadNameList(const QString& path, Trigger trigger)
{
    ShowRead(S().LoadNameList(path), trigger);
}

void CRenameFromFileDlg::ShowRead(const NameList::LoadResult& result, Trigger trigger)
{
    ShowStatus();
    using Outcome = NameList::LoadResult::Outcome;
    if (result.outcome == Outcome::Loaded) {
        if (trigger != Trigger::Shown)
            NotifyParametersChanged();
        return;
    }
    // While typing, or on showing a stored path, a path that is no file yet is not worth a box.
    const bool unfinished =
        trigger != Trigger::Command && (result.outcome == Outcome::Missing || result.outcome == Outcome::IsFolder);
    if (!unfinished)
        Drawing::ShowMessage(QMessageBox::Critical, Widget(), Tr("Error"), result.message);
}

void CRenameFromFileDlg::ShowStatus()
{
    // The pairs read, and how many of the listed items they match once a preview has counted.
    if (auto* status = qobject_cast<QLabel*>(Control(C::Status)))
        status->setText(matchText.isEmpty() || S().nameMap->empty() ? S().statusText
                                                                    : S().statusText + u' ' + matchText);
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
