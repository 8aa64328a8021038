#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

// Creates or truncates the file and writes bytes to it; 0 or errno.
int WriteWholeFile(const QString& path, const QByteArray& bytes);

// Writes bytes to a new file beside path (following a link to its target), flushes it to disk and
// renames it over the target, so readers only ever see the old contents or the complete new ones.
// The target's permissions are kept. 0 or errno; no temporary file remains.
int ReplaceFileAtomically(const QString& path, const QByteArray& bytes);

// Reads the whole file into bytes; EFBIG when it holds more than maxBytes, NotRegularFile (of
// ErrorText.h) at once for a FIFO, device or socket, which is never read. 0 or errno.
int ReadWholeFile(const QString& path, QByteArray& bytes, qint64 maxBytes);

} // namespace Platform
