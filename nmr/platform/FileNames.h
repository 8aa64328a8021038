#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

// Names on disk are bytes; the rest of the program sees UTF-16.
QByteArray EncodeName(const QString& name);
// exact is cleared when the bytes are not valid UTF-8: the decoded text then holds replacement
// characters and does not lead back to the same bytes.
QString DecodeName(const QByteArray& bytes, bool* exact = nullptr);

} // namespace Platform
