#include "platform/ErrorText.h"

#include <cstring>

namespace Platform {

QString ErrorText(int code)
{
    if (code == NotRegularFile)
        return QStringLiteral("Not a regular file");
    char buffer[256] = {};
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : buffer);
}

} // namespace Platform
