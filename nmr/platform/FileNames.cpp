#include "platform/FileNames.h"

#include <QFile>

namespace Platform {

QByteArray EncodeName(const QString& name)
{
    return QFile::encodeName(name);
}

QString DecodeName(const QByteArray& bytes, bool* exact)
{
    QString name = QFile::decodeName(bytes);
    if (exact)
        *exact = QFile::encodeName(name) == bytes;
    return name;
}

} // namespace Platform
