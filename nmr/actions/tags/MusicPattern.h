#pragma once

#include "actions/tags/PlaceholderCatalogue.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TagList;

// The placeholders of the music tag actions ("<Artist>", "<0TrackNum>", "<Year>", ...) and how one
// pattern is filled in from a file's tags: from the "ID3" group when the file has one, else from
// "QuickTime", else from the Vorbis comments (FLAC, Ogg, Opus), else from "ASF" (WMA). Values
// are made name-safe ('/' becomes '-').
namespace MusicPattern {

// The pattern with every placeholder replaced, or nothing when the group lacks a value a
// placeholder of the pattern needs (or the file has neither group).
std::optional<QString> Expand(const QString& pattern, const TagList& tags);
// The first non-empty pattern that expands, in order; nothing when none does.
std::optional<QString> ExpandFirst(const QStringList& patterns, const TagList& tags);

// Whether the file has any of the groups the placeholders read.
bool HasMusicTags(const TagList& tags);

// Every placeholder by category ("Artist & Song", "Album & Track"), as the panel offers them.
const std::vector<PlaceholderCatalogue::Category>& Catalogue();
// The first "<...>" of the pattern that is no placeholder of these actions; empty when none.
QString UnknownPlaceholder(const QString& pattern);

// The total of "3/12" (ID3) or "3 of 12" (QuickTime): "12"; empty when there is none.
QString ReduceToTotal(const QString& value, bool id3);
// "o'neil" -> "O'Neil", "3rd man" -> "3rd Man": a letter after one of the word separators
// upper case, every other letter lower case; the text trimmed first.
QString Capitalize(const QString& text);
// A number read from the start of the trimmed text as strtol does (0 without digits), printed
// plainly or with two digits at least.
QString FormatNumber(const QString& value, bool twoDigits);

} // namespace MusicPattern
