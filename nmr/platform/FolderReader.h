#pragma once

#include "platform/Attributes.h"

#include <QString>
#include <dirent.h>

namespace Platform {

// Reads the entries of one folder by its absolute path; the current directory is never changed.
// A link is not followed when opening, so enumeration never walks through one.
class FolderReader {
public:
    struct Entry {
        QString name;
        QByteArray rawName;    // the name's bytes on disk
        Attributes attributes; // from the listing's entry type where it tells enough, else read
        quint64 inode = 0;     // as the listing gives it (d_ino)
        bool regularFile = false; // the listing says so (DT_REG)
    };
    enum class Status { Entry, End, Error };

    FolderReader() = default;
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // 0 or errno.
    int Open(const QString& folderPath);
    // The entry rawName of the open folder parentFd, which must be a folder itself and not a link:
    // what is listed is the folder found in that very parent, whatever its path leads to now.
    int OpenAt(int parentFd, const QByteArray& rawName);
    // The open folder, for opening its entries in turn; -1 when none is open.
    int Fd() const;
    // Skips "." and ".."; on Error, error() holds errno and the next call reads on.
    Status Next(Entry& entry);
    // 0 or errno.
    int Close();
    int error() const { return lastError; }

private:
    DIR* dir = nullptr;
    int lastError = 0;
};

} // namespace Platform
