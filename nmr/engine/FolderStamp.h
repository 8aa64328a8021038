#pragma once

#include <QString>
#include <QtGlobal>
#include <ctime>
#include <optional>

// What shows whether a folder changed since a moment: the same folder at the same path with the
// same change and modification times. Only once its times lie a step of its file system's clock
// before that moment, since a later change could otherwise fall within the same step and leave
// the times as they were.
class FolderStamp {
public:
    static std::optional<FolderStamp> Read(const QString& path);
    // The real time, as a moment to compare stamps with.
    static timespec Now();

    bool SettledBefore(const timespec& moment) const;
    bool operator==(const FolderStamp& other) const;

private:
    quint64 device = 0;
    quint64 inode = 0;
    timespec changed{};
    timespec modified{};
    bool knownLocal = false;
};
