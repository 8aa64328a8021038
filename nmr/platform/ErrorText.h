#pragma once

#include <QString>

namespace Platform {

// Not an errno value: a FIFO, device or socket where a regular file is read. Reading one could
// wait for ever for a writer, or never end.
inline constexpr int NotRegularFile = -1;

// The system's message for an errno value, or for NotRegularFile.
QString ErrorText(int code);

} // namespace Platform
