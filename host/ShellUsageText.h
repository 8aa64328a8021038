#pragma once

// nmr-shell's usage message, in one place for the program and its manual page.
inline constexpr char kShellUsage[] =
    "Usage:\n"
    "  nmr-shell menu PATH...            the context-menu command \"Nomora...\" on the items\n"
    "  nmr-shell script VARIABLE PATH... the same from a Scripts menu: the items are the lines of\n"
    "                                    the environment variable VARIABLE (as many as PATHs)\n"
    "  nmr-shell drop DROPLET [PATH...]  drop the items on a droplet (none: edit the droplet)\n"
    "  nmr-shell launcher DROPLET        make a launcher beside the droplet that takes drops\n"
    "  nmr-shell message TEXT            show TEXT as an error (the file managers' modules do)\n";
