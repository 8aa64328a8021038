/* The reference loop as a program of its own: reference_rename FOLDER PREFIX. Compared with a whole
   command-line run of Nmr, process start included. */
#include "reference_rename.h"

#include <stdio.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fputs("usage: reference_rename FOLDER PREFIX\n", stderr);
        return 2;
    }
    return ReferenceRenameLoop(argv[1], argv[2]) < 0 ? 1 : 0;
}
