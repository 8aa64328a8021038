#include "support/TemporaryConfigHome.h"

TemporaryConfigHome::TemporaryConfigHome()
    : previous(qgetenv("XDG_CONFIG_HOME")), hadPrevious(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}

TemporaryConfigHome::~TemporaryConfigHome()
{
    if (hadPrevious)
        qputenv("XDG_CONFIG_HOME", previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
