#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Renames every file of folder to prefix + its name; the number renamed, or -1 when any failed. */
long ReferenceRenameLoop(const char* folder, const char* prefix);
/* The same, each move's paths first written to the file journal and synced (no journal: null). */
long ReferenceRenameLoopJournalled(const char* folder, const char* prefix, const char* journal);

#ifdef __cplusplus
}
#endif
