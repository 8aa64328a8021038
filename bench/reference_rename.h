#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Renames every file of folder to prefix + its name; the number renamed, or -1 when any failed. */
long ReferenceRenameLoop(const char* folder, const char* prefix);

#ifdef __cplusplus
}
#endif
