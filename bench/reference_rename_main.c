/* The reference loop as a program of its own: reference_rename FOLDER PREFIX [JOURNAL]. Compared
   with a whole command-line run of Nmr, process start included. */
#include "reference_rename.h"

#include <stdio.h>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        fputs("usage: reference_rename FOLDER PREFIX [JOURNAL]\n", stderr);
        return 2;
    }
    return ReferenceRenameLoopJournalled(argv[1], argv[2], argc == 4 ? argv[3] : NULL) < 0 ? 1 : 0;
}
