#pragma once

#include <sys/types.h>
#include <vector>

// Starts argv[0] (a path, not searched) with standard input, output and error on the given
// descriptors, tied to this program: the child is killed when the program ends in any way, a crash
// or a kill included, so no exiftool is ever left behind. Returns the child's process id, or
// -errno when it cannot start (a missing or not executable program among them).
pid_t SpawnTiedToProgram(const std::vector<char*>& argv, int input, int output, int error);
