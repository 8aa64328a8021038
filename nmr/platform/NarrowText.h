#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {

// Text in the narrow encoding (UTF-8, which carries every character). Only a lone surrogate has no
// form; it becomes "#", as every character the narrow encoding cannot represent.
QByteArray ToNarrowText(const QString& text);

} // namespace Platform
