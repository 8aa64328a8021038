#pragma once

// `Nmr --help`, `-h` and `--version` answered from constant text, before the heap or anything of
// Qt is set up: shell completion and package checks run them most. False for anything else.
// Uses the C library alone, so that the program can answer before it loads anything else.
bool AnswerHelpOrVersion(int argc, const char* const* argv);
