#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

class FolderHandles;

struct Attributes {
    bool exists = false;   // the entry itself could be read (a dangling link exists)
    bool isFolder = false; // a link counts as what it points to
    bool isLink = false;   // never descend into it
    int error = 0;         // errno when the entry could not be read
};

Attributes ReadAttributes(const QString& path);
// An entry of the open folder dirFd, by its raw name.
Attributes ReadAttributesAt(int dirFd, const QByteArray& rawName);
// The same as ReadAttributes(folder + '/' + name), with the folder's path resolved once for all of
// its entries through handles. rawName is name's encoding.
Attributes ReadAttributesIn(FolderHandles& handles, const QString& folder, const QString& name,
                            const QByteArray& rawName);
// What a folder listing's entry type (d_type) tells for certain: the attributes of anything but a
// link; nothing (false) for a link or an unknown type, which must be read.
bool AttributesFromEntryType(unsigned char entryType, Attributes& attributes);

} // namespace Platform
