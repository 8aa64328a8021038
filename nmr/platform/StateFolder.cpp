/*
 * Resolves the per-user state folder from XDG_STATE_HOME when it is absolute, else ~/.local/state,
 * with nomora appended.
 */
#include "platform/StateFolder.h"

#include <QDir>

namespace Platform {

QString StateFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/nomora");
}

} // namespace Platform
