#pragma once

#include <QString>

namespace Platform {

// Nomora's folder for state that outlives a run (undo journals, the recent droplets):
// $XDG_STATE_HOME/nomora, ~/.local/state/nomora where the variable is unset or not absolute.
QString StateFolder();

} // namespace Platform
