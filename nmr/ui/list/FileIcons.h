#pragma once

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

// The icon of an item by its MIME type (from its name alone: nothing is read from disk), taken
// from the desktop's icon theme and kept per MIME type, so that a list of any length asks the
// theme once per type.
class FileIcons {
public:
    FileIcons();

    QIcon IconOf(const QString& name, bool isFolder);
    QString MimeOf(const QString& name, bool isFolder) const;

private:
    QMimeDatabase mimes;
    QHash<QString, QIcon> byMime;
};
