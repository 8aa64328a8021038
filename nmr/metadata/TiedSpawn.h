#pragma once

#include <sys/types.h>
#include <vector>

// Starts argv[0] (a path, not searched) with standard input, output and error on the given
// descriptors, tied to this program: the child is killed when the program ends in any way, a crash
// or a kill included, so no exiftool is ever left behind. The process id returned is that of a
// guard: SIGTERM to it takes down the child's process group (the child and all it starts) and the
// guard ends once the child is collected; it also ends when the child does. -errno when the child
// cannot start (a missing or not executable program among them).
pid_t SpawnTiedToProgram(const std::vector<char*>& argv, int input, int output, int error);
