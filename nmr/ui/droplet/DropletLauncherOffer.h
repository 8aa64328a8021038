#pragma once

#include "settings/DropletLauncher.h"

#include <QString>

class QWidget;

// After "Create Droplet...": file managers take drops on launchers, not on droplet files, so the
// user is offered a launcher beside the droplet. Nothing is asked when tool is empty.
void OfferDropletLauncher(QWidget* parent, const QString& droplet, const QString& tool = DropletLauncherTool());
