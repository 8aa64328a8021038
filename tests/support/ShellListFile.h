#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file manager's list file: FF FE, then each path in UTF-16LE followed by 0A 00; a line feed
// inside a path is written as U+DC0A.
inline QByteArray ShellListFile(const QStringList& paths)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& path : paths) {
        for (QChar unit : path) {
            if (unit == u'\n')
                unit = QChar(0xDC0A);
            bytes.append(static_cast<char>(unit.unicode() & 0xFF));
            bytes.append(static_cast<char>(unit.unicode() >> 8));
        }
        bytes.append("\x0A\x00", 2);
    }
    return bytes;
}
