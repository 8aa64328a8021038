#pragma once

#include <QString>

namespace Platform {

// The system's message for an errno value.
QString ErrorText(int code);

} // namespace Platform
