#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Platform {

// Short (8.3) names in the classic style of the file systems that keep them: a name that already
// fits 8.3 is its own short name; any other is cleaned, upper-cased and cut to six characters
// plus "~1" and at most three extension characters (Long File Name.html -> LONGFI~1.HTM), taking
// "~2" to "~4" when an earlier name of the folder holds that one, and after those two
// characters, four hexadecimal digits of a checksum of the long name and "~1", "~2"...
//
// Linux keeps no short names, so they are generated against the entries of the folder: names
// that fit 8.3 claim theirs first, then the others take theirs in code-unit order of their long
// names. The result is the same for the same folder contents, and unique within the folder.

// Whether name fits 8.3 as it is: one to eight characters, at most one dot followed by one to
// three characters, only characters that short names allow (either letter case).
bool IsShortName(const QString& name);

// The short name of every entry of a folder holding exactly these names; key: the long name.
QHash<QString, QString> GenerateShortNames(const QStringList& names);

// The entries of the folder at folderPath with their short names; false when the folder cannot
// be read.
bool ReadShortNames(const QString& folderPath, QHash<QString, QString>& shortNames);

// The short name of the item at fullPath; empty when the item is not in its folder or the folder
// cannot be read.
QString ShortName(const QString& fullPath);

} // namespace Platform
