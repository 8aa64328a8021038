#pragma once

// The host program's run after Nmr.cpp has answered what it answers alone: a command-line run, or
// the window on paths, a list file or a droplet. argv as main gets it; returns the exit status.
extern "C" __attribute__((visibility("default"))) int NmrMain(int argc, char** argv);
