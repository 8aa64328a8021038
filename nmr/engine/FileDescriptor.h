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
    const QString* DetailTitles() const { return details ? details->titles : nullptr; }
    int DetailCount() const { return details ? details->count : 0; }
    // Null while no value was set.
    const QString* DetailValue(int index) const;
    // Hands this descriptor's detail columns to another (a preview passes a result's to its item).
    void MoveDetailsTo(CFileDescriptor& target);

    // Texts first and the small fields together at the end: a run holds two descriptors per item.
    QString folder;
    QString fullPath;
    QString part;
    QString name;
    QString newName;
    // The name's bytes on disk as the collection found them, so that they are encoded once;
    // empty when not known (then the name is encoded where it is needed).
    QByteArray rawName;
    std::unique_ptr<DescriptorList> children;
    // The folder holding the item as it was when the item was listed: a run moves the item only
    // while its folder is still that one. Unknown for items nobody read from disk.
    Platform::FileIdentity folderIdentity;
    // The inode a folder listing gave for a regular file, where the listing's inodes agree with
    // the file system's (0 elsewhere): with folderIdentity's device, the file's identity without
    // reading it once more.
    quint64 listedInode = 0;
    int isFolder = 0;
    int partStart = 0;
    int renameKind = NameOnly;
    bool incomplete = false;

private:
    void ComputePart();

    // The detail columns, which few actions give: made when the first is set.
    struct Details {
        const QString* titles = nullptr;
        std::vector<QString> values;
        int count = 0;
    };
    std::unique_ptr<Details> details;
};
