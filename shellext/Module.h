#pragma once

#include "com/ComTypes.h"

#include <string>

// Live COM objects of this library (class factories and extension objects).
extern ULONG liveObjects;

// The host program Nmr, in the folder this library was loaded from.
std::string HostProgramPath();
