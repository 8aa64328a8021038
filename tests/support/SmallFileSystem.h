#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A file system of its own, of a few bytes, mounted on a new temporary folder for as long as the
// object lives: what a full disk does to a run. Mounting takes root and a mount namespace that
// allows it; where it cannot be made, Mounted() is false and Why() says why.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size;
        mounted = mount("tmpfs", Where().constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted)
            why = std::strerror(errno);
    }
    ~SmallFileSystem()
    {
        if (mounted)
            umount2(Where().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted; }
    const char* Why() const { return why; }
    QString Path() const { return folder.path(); }

private:
    QByteArray Where() const { return QFile::encodeName(folder.path()); }

    QTemporaryDir folder;
    bool mounted = false;
    const char* why = "";
};
