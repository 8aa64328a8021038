#include "platform/FileNames.h"

#include <QFile>

namespace Platform {

namespace {

bool IsAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray EncodeName(const QString& name)
{
    return QFile::encodeName(name);
}

QString DecodeName(const QByteArray& bytes, bool* exact)
{
    QString name = QFile::decodeName(bytes);
    if (exact) // plain ASCII always comes back the same
        *exact = IsAscii(bytes) || QFile::encodeName(name) == bytes;
    return name;
}

} // namespace Platform
