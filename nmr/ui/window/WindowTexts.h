#pragma once

#include <QStringList>

class QWidget;

// The rename window's title and the message boxes it shows about what it was given.
namespace WindowTexts {

// While a droplet is edited its file is named, so the window says what Save will write.
QString Title(const QString& editedDroplet);

// A path could not be added: it is a parent folder of an item already listed.
void NestedPathRefused(QWidget* parent);
// A droplet run refused because the droplet names actions this build lacks.
void DropletActionsUnknown(QWidget* parent, const QStringList& actions);
// The settings name actions this build lacks: they are kept and take no part.
void ActionsUnknown(QWidget* parent, const QStringList& actions);

} // namespace WindowTexts
