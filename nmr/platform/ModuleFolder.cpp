/*
 * Finds the folder of the loaded file holding this code.
 */
#include "platform/ModuleFolder.h"

#include "platform/FileNames.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace Platform {

QString ModuleFolder()
{
    Dl_info info{};
    // dladdr on this function's own address names the file the code was loaded from.
    if (!dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(DecodeName(info.dli_fname)).canonicalPath();
}

} // namespace Platform
