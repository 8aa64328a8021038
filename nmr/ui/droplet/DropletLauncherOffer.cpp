/*
 * After a droplet is created, asks whether to make a launcher beside it, and makes one through
 * MakeDropletLauncher when the user agrees.
 */
#include "ui/droplet/DropletLauncherOffer.h"

#include "drawing/Look.h"
#include "platform/Translate.h"

#include <QMessageBox>

void OfferDropletLauncher(QWidget* parent, const QString& droplet, const QString& tool)
{
    // An empty tool skips the question entirely.
    if (tool.isEmpty())
        return;
    const auto answer = Drawing::ShowMessage(QMessageBox::Question, parent, Tr("Create Droplet"),
        Tr("Also create a launcher beside the droplet?\n\nFile managers take dropped files on a "
                       "launcher, not on the droplet itself: files dropped on the launcher are renamed with "
                       "this droplet."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    QString launcher, error;
    // On failure, error holds the text that is shown to the user; a success shows nothing.
    if (!MakeDropletLauncher(tool, droplet, launcher, error))
        Drawing::ShowMessage(QMessageBox::Warning, parent, Tr("Error"), error);
}
