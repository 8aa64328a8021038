#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

struct Attributes {
    bool exists = false;   // the entry itself could be read (a dangling link exists)
    bool isFolder = false; // a link counts as what it points to
    bool isLink = false;   // never descend into it
    int error = 0;         // errno when the entry could not be read
};

Attributes ReadAttributes(const QString& path);
// An entry of the open folder dirFd, by its raw name.
Attributes ReadAttributesAt(int dirFd, const QByteArray& rawName);

} // namespace Platform
