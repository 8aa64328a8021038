/* The reference of the rename figure: what a plain C program does to put a prefix in front of
 * every file name in one folder. It reads all names first (renaming while reading would meet
 * renamed entries again), then renames each relative to the open folder, never replacing
 * anything. No checks beyond what the system calls report. */
#define _GNU_SOURCE
#include "reference_rename.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

long ReferenceRenameLoop(const char* folder, const char* prefix)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return -1;
    size_t used = 0, capacity = 1 << 20, count = 0;
    char* names = malloc(capacity);
    struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        if (entry->d_type == DT_DIR)
            continue;
        const size_t length = strlen(entry->d_name) + 1;
        if (used + length > capacity) {
            capacity *= 2;
            names = realloc(names, capacity);
        }
        memcpy(names + used, entry->d_name, length);
        used += length;
        ++count;
    }
    const int fd = dirfd(dir);
    const size_t prefixLength = strlen(prefix);
    char target[4096 + 256];
    memcpy(target, prefix, prefixLength);
    long renamed = 0;
    for (size_t at = 0; at < used;) {
        const char* name = names + at;
        const size_t length = strlen(name) + 1;
        memcpy(target + prefixLength, name, length);
        if (renameat2(fd, name, fd, target, RENAME_NOREPLACE) == 0)
            ++renamed;
        at += length;
    }
    free(names);
    closedir(dir);
    return count == (size_t)renamed ? renamed : -1;
}
