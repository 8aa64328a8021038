#pragma once

#include <string>

namespace Platform {

// The folder of the running program's file, with a trailing '/': where the programs and libraries
// installed beside it are.
std::string ProgramFolder();

} // namespace Platform
