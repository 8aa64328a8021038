#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <map>
#include <optional>

// The two-column list of "Rename from file list": old text to new text, keys compared exactly.
using NameMap = std::map<QString, QString>;

namespace NameList {

constexpr qint64 MaxFileBytes = qint64(64) * 1024 * 1024;

// Clears map, then reads each line (pieces between any of lineSeparators, empty ones skipped)
// as two fields split at fieldSeparator, empty fields skipped. The first pair of an old text
// counts. False at the first line without exactly two fields, or with a tab inside a field (so
// that the comma reading of a tab-separated list fails); the pairs before it stay in map.
bool ParseNameList(QStringView text, QChar fieldSeparator, QStringView lineSeparators, NameMap& map);

// The text of a list file's bytes: a leading UTF-8 byte-order mark skipped, the text ending at
// the first NUL. Nothing when the bytes are not valid UTF-8.
std::optional<QString> DecodeListFile(const QByteArray& bytes);

// Reading one list file into a map.
struct LoadResult {
    enum Outcome {
        Loaded,
        Missing,      // the path's status cannot be read (no such file)
        IsFolder,
        FileError,    // exists but cannot be read, or is too large
        NotUtf8,
        WrongColumns, // a line without two fields under both separators
    } outcome = Missing;
    QString message; // what to tell the user; empty for Loaded
};

// Reads the file at path into map and parses it with "," and, when that fails, with a tab. Only
// a Loaded map is a list; after WrongColumns it holds the pairs before the bad line.
LoadResult LoadNameListFile(const QString& path, NameMap& map);

QString ColumnsMessage();
// "Nothing loaded." or "%ld entries loaded."
QString StatusText(const NameMap& map, bool loaded);

} // namespace NameList
