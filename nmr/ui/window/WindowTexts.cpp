/*
 * Builds the rename window's title and its warning and information boxes. Texts go through Tr and
 * are shown through Drawing::ShowMessage. The action names are placed into one quoted "%1".
 */
#include "ui/window/WindowTexts.h"
#include "platform/Translate.h"

#include <QFileInfo>
#include "drawing/Look.h"

#include <QMessageBox>

namespace WindowTexts {

namespace {

QString Names(const QStringList& actions)
{
    // Names sit inside the message's quotes, so joining {A, B} with `", "` yields `A", "B`, which
    // the message shows as "A", "B".
    return actions.join(QStringLiteral("\", \""));
}

} // namespace

QString Title(const QString& editedDroplet)
{
    if (editedDroplet.isEmpty())
        return QStringLiteral("Nomora 5");
    // Only the file name is shown: a droplet at /x/y.drop gives "y.drop - Nomora 5".
    return QStringLiteral("%1 - Nomora 5").arg(QFileInfo(editedDroplet).fileName());
}

void NestedPathRefused(QWidget* parent)
{
    Drawing::ShowMessage(QMessageBox::Warning, parent, Tr("Alert"),
                         Tr("Some files could not be added.\nYou cannot add files that are parent "
                                        "folders of files that are already in the list.\nThis would compromise "
                                        "the \"Process Subfolders\" feature."));
}

void DropletActionsUnknown(QWidget* parent, const QStringList& actions)
{
    Drawing::ShowMessage(QMessageBox::Warning, parent, Tr("Error"),
                         Tr("The droplet uses the action \"%1\", which this version of Nomora "
                                        "does not have. Nothing was renamed.")
                             .arg(Names(actions)));
}

void ActionsUnknown(QWidget* parent, const QStringList& actions)
{
    Drawing::ShowMessage(QMessageBox::Information, parent, QStringLiteral("Nomora"),
                             Tr("This version of Nomora does not have the action \"%1\". Its settings "
                                            "are kept as they are and it takes no part in the renaming.")
                                 .arg(Names(actions)));
}

} // namespace WindowTexts
