/* The references of the rename figure: what a plain C program does to put a prefix in front of
 * every file name in one folder. It reads all names first (renaming while reading would meet
 * renamed entries again), then renames each relative to the open folder, never replacing
 * anything. No checks beyond what the system calls report. The journalled variant also writes
 * every move's two paths to a file and syncs it before the first move: the least any renamer
 * with an undo that survives a crash must do besides renaming. */
#define _GNU_SOURCE
#include "reference_rename.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct Names {
    char* bytes; /* each name followed by its NUL */
    size_t used;
    size_t count;
};

static struct Names ReadNames(DIR* dir)
{
    struct Names names = {malloc(1 << 20), 0, 0};
    size_t capacity = 1 << 20;
    struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        if (entry->d_type == DT_DIR)
            continue;
        const size_t length = strlen(entry->d_name) + 1;
        if (names.used + length > capacity) {
            capacity *= 2;
            names.bytes = realloc(names.bytes, capacity);
        }
        memcpy(names.bytes + names.used, entry->d_name, length);
        names.used += length;
        ++names.count;
    }
    return names;
}

/* "folder/name\0folder/prefixname\0" for each name, written whole and synced; 0 or -1. */
static int WriteJournal(const char* path, const char* folder, const char* prefix, const struct Names* names)
{
    const size_t folderLength = strlen(folder), prefixLength = strlen(prefix);
    const size_t size = names->used * 2 + names->count * (2 * folderLength + 2 + prefixLength);
    char* out = malloc(size);
    char* at = out;
    for (size_t read = 0; read < names->used;) {
        const char* name = names->bytes + read;
        const size_t length = strlen(name) + 1;
        at += sprintf(at, "%s/%s", folder, name) + 1;
        at += sprintf(at, "%s/%s%s", folder, prefix, name) + 1;
        read += length;
    }
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int ok = fd >= 0 && write(fd, out, (size_t)(at - out)) == at - out && fdatasync(fd) == 0;
    if (fd >= 0)
        close(fd);
    free(out);
    return ok ? 0 : -1;
}

static long RenameAll(DIR* dir, const char* prefix, const struct Names* names)
{
    const int fd = dirfd(dir);
    const size_t prefixLength = strlen(prefix);
    char target[4096 + 256];
    memcpy(target, prefix, prefixLength);
    long renamed = 0;
    for (size_t at = 0; at < names->used;) {
        const char* name = names->bytes + at;
        const size_t length = strlen(name) + 1;
        memcpy(target + prefixLength, name, length);
        if (renameat2(fd, name, fd, target, RENAME_NOREPLACE) == 0)
            ++renamed;
        at += length;
    }
    return names->count == (size_t)renamed ? renamed : -1;
}

long ReferenceRenameLoopJournalled(const char* folder, const char* prefix, const char* journal)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return -1;
    struct Names names = ReadNames(dir);
    long renamed = -1;
    if (!journal || WriteJournal(journal, folder, prefix, &names) == 0)
        renamed = RenameAll(dir, prefix, &names);
    free(names.bytes);
    closedir(dir);
    return renamed;
}

long ReferenceRenameLoop(const char* folder, const char* prefix)
{
    return ReferenceRenameLoopJournalled(folder, prefix, NULL);
}
