#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder that tests fill with files, folders and links, and then read back as names on
// disk. Relative paths use '/'; the folder and everything in it goes away with the object.
class TempTree {
public:
    TempTree();
    ~TempTree();

    bool IsValid() const { return dir.isValid(); }
    QString Root() const { return dir.path(); }
    QString Path(const QString& relative) const;

    // Parent folders are created as needed.
    void AddFile(const QString& relative, const QByteArray& content = QByteArray());
    void AddFolder(const QString& relative);
    void AddLink(const QString& relative, const QString& target);
    bool Exists(const QString& relative) const; // the entry itself (a dangling link exists)
    QByteArray Read(const QString& relative) const;

    // Entry names of one folder, sorted; links are not followed.
    QStringList Names(const QString& relativeFolder = QString()) const;
    // Every entry below the root as a relative path, sorted; folders end with '/', links with '@'.
    QStringList Tree() const;

private:
    QTemporaryDir dir;
};
