#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Real files with metadata for the bridge and tag-action tests.
namespace MetadataFiles {

// A valid 8x8 JPEG without metadata.
QByteArray SmallJpeg();
// Writes tags into an existing file with the real exiftool, e.g. {"-DateTimeOriginal=2019:05:06
// 07:08:09", "-Model=X100"}; fails the current test when exiftool reports an error.
void TagWithExiftool(const QString& path, const QStringList& assignments);
// An MP3: an ID3v2.4 tag holding these text frames (UTF-8), e.g. {"TPE1", "Queen"}, then a few
// silent MPEG audio frames.
QByteArray Mp3WithFrames(const std::vector<std::pair<QByteArray, QString>>& frames);

} // namespace MetadataFiles
