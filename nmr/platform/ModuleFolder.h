#pragma once

#include <QString>

namespace Platform {

// The folder of the file this code was loaded from (libnmr.so, or the program it is linked into).
QString ModuleFolder();

} // namespace Platform
