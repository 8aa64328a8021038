/*
 * Carries out the window's two save commands. Each builds the current action through prepare, asks
 * for a path through choose, and writes the file. The last path used is kept and opens the next
 * dialog.
 */
#include "ui/window/SaveCommands.h"

#include "engine/Execute.h"
#include "settings/Droplet.h"
#include "settings/RecentDroplets.h"
#include "ui/droplet/DropletDlg.h"
#include "ui/droplet/DropletLauncherOffer.h"
#include "ui/list/ItemList.h"
#include "ui/questions/MessageBoxErrorReporter.h"
#include "platform/Translate.h"

SaveCommands::SaveCommands(QWidget& window, Registry& root, const ItemList& items, const QString& dropletPath,
                           const ChooseSavePath& choose, Prepare prepare)
    : window(window), root(root), items(items), dropletPath(dropletPath), choose(choose), prepare(std::move(prepare))
{
}

QString SaveCommands::AskSavePath(const QString& filter, const QString& suffix)
{
    // Without a chooser the path is empty, and both commands stop as if cancelled.
    return choose ? choose(&window, Tr("Save As"), lastSavePath, filter, suffix) : QString();
}

void SaveCommands::SaveFileList()
{
    // prepare(true) also saves the window state; a null action stops before any dialog opens.
    std::unique_ptr<CExecute> built = prepare(true);
    if (!built)
        return;
    const QString path = AskSavePath(Tr("Text (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    lastSavePath = path;
    built->Execute(items.Paths(), path);
}

void SaveCommands::CreateDroplet()
{
    // This first call only checks that an action exists, without saving state, so cancelling the
    // explanation or the dialog leaves the state as it was.
    if (!prepare(false))
        return;
    // When a droplet is being edited or run, it is rewritten at its own path with no dialog.
    QString path = dropletPath;
    const bool newDroplet = path.isEmpty();
    if (newDroplet) {
        CDropletDlg explanation(&window);
        if (explanation.exec() != CDropletDlg::OkId)
            return;
        path = AskSavePath(Tr("Droplet (*.dpt)"), QStringLiteral("dpt"));
        if (path.isEmpty())
            return;
    }
    lastSavePath = path;
    prepare(true); // stores the window state with the droplet
    MessageBoxErrorReporter errors(&window);
    // A failed write is reported through errors and stops before the droplet is remembered or a
    // launcher is offered.
    if (!WriteDroplet(root, path, errors))
        return;
    // Only a convenience for the file managers' menus: the droplet is saved whether or not it is noted.
    RememberDroplet(path);
    // The launcher is offered only for a droplet just created, not for one rewritten.
    if (newDroplet)
        OfferDropletLauncher(&window, path);
}
