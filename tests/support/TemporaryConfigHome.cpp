/*
 * Points an environment variable at a fresh temporary folder for the object's lifetime, then
 * restores its earlier value or unsets it.
 */
#include "support/TemporaryConfigHome.h"

TemporaryXdgFolder::TemporaryXdgFolder(const char* name)
    : variable(name), previous(qgetenv(name)), hadPrevious(qEnvironmentVariableIsSet(name))
{
    qputenv(variable, folder.path().toLocal8Bit());
}

TemporaryXdgFolder::~TemporaryXdgFolder()
{
    if (hadPrevious)
        qputenv(variable, previous);
    else
        qunsetenv(variable);
}
