#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace Platform {

// Times of one file or folder in whole seconds since the epoch.
struct FileTimes {
    qint64 creation = 0;
    qint64 modification = 0;
    qint64 access = 0;
};

// Follows symbolic links. The creation time is the birth time where the file system records one,
// else the modification time. Nothing when the status cannot be read (missing item, no access,
// dangling link).
std::optional<FileTimes> ReadFileTimes(const QString& path);

} // namespace Platform
