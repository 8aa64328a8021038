#pragma once

#include <QString>

class ErrorReporter;
class Registry;

// Droplet files: a UTF-8 text image of the settings tree ("product=", "DWORD."/"SZ." lines, each
// step's lines prefixed with its number and a dot). Errors go to the reporter and make the
// functions return false.

// Writes the node and its steps to path. The file is built beside path and renamed into place, so
// a failed write leaves any earlier droplet untouched and no partial file behind. A value that
// cannot be represented in a line (a line break or NUL in it, "=" in its name) refuses the write.
bool WriteDroplet(const Registry& node, const QString& path, ErrorReporter& errors);

// Replaces the node's steps by those of the droplet and writes every value the droplet names; the
// node's other values keep their contents. A file that cannot be read leaves the tree unchanged.
// Only a regular file is read; a droplet of more than 1000 steps, or with a value larger than
// 1 MiB, is refused and its reading ends there.
bool LoadDroplet(Registry& node, const QString& path, ErrorReporter& errors);

// Whether a droplet loaded into root names what to run: a "lastSelection" of the root, or a step.
// Meaningful only where the droplet alone decided root's "lastSelection": a tree that held one
// before the load keeps it when the droplet has none.
bool DropletNamesAction(const Registry& root);
// Why a droplet that names no action is not run: "The droplet FILE holds no action."
QString DropletWithoutActionText(const QString& path);

// Applies the lines that belong to node (the root, or a step whose lines carry its name as
// prefix), starting at position; leaves position at the first line it did not consume. Returns
// false when an illegal line ended the section.
bool ParseDropletSection(Registry& node, const QString& text, qsizetype& position, ErrorReporter& errors);
