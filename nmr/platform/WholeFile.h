#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

// Creates or truncates the file and writes bytes to it; 0 or errno.
int WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace Platform
