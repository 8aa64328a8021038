#pragma once

#include "engine/RenameKind.h"
#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class CFileDescriptor;
using DescriptorList = std::vector<std::unique_ptr<CFileDescriptor>>;

// One file or folder to rename, or the proposed result of renaming it. It knows how its name
// splits into the part an action changes and the rest; it never touches the disk.
class CFileDescriptor {
public:
    // From a full path: the folder is everything before the last '/', the name everything after.
    // A folder equal to sameFolder shares its text (the items of a selection mostly share one).
    CFileDescriptor(const QString& path, int renameKind, const QString& sameFolder = QString());
    // While enumerating a folder.
    CFileDescriptor(const QString& folder, const QString& name, int renameKind);
    // The start of every transform: a result that begins from the source's proposed name, if any.
    CFileDescriptor(const CFileDescriptor& source, int renameKind);
    virtual ~CFileDescriptor();

    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    // (start, length) of the selected part in the current name.
    std::pair<int, int> ComputePartRange() const;
    void SetName(const QString& text);
    void SetPart(const QString& text);
    // (first, end) of the first run of decimal digits in part at or after from; first is -1 if none.
    std::pair<int, int> FindDigitRun(int from) const;

    void SetDetails(const QString* titles, int count);
    void SetDetailValue(int index, const QString& text);
    const QString* DetailTitles() const { return detailTitles; }
    int DetailCount() const { return detailCount; }
    // Null while no value was set.
    const QString* DetailValue(int index) const;
    // Hands this descriptor's detail columns to another (a preview passes a result's to its item).
    void MoveDetailsTo(CFileDescriptor& target);

    QString folder;
    int isFolder = 0;
    QString fullPath;
    QString part;
    int partStart = 0;
    QString name;
    QString newName;
    std::unique_ptr<DescriptorList> children;
    int renameKind = NameOnly;
    bool incomplete = false;
    // The name on disk is not valid UTF-8: name holds replacement characters and cannot address
    // the item, so a move of it must fail rather than hit another file.
    // The name's bytes on disk as the collection found them, so that they are encoded once;
    // empty when not known (then the name is encoded where it is needed).
    QByteArray rawName;
    // The folder holding the item as it was when the item was listed: a run moves the item only
    // while its folder is still that one. Unknown for items nobody read from disk.
    Platform::FileIdentity folderIdentity;
    // The inode a folder listing gave for a regular file, where the listing's inodes agree with
    // the file system's (0 elsewhere): with folderIdentity's device, the file's identity without
    // reading it once more.
    quint64 listedInode = 0;

private:
    void ComputePart();

    const QString* detailTitles = nullptr;
    std::vector<QString> detailValues;
    int detailCount = 0;
};
