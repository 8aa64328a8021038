/*
 * Encodes text as UTF-8 with each lone surrogate replaced by '#'. The text is copied only when
 * such a unit appears, and a valid high-low surrogate pair is kept as it is.
 */
#include "platform/NarrowText.h"

namespace Platform {

QByteArray ToNarrowText(const QString& text)
{
    QString representable;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            if (representable.isNull())
                representable = text;
            representable[i] = u'#';
        }
    }
    return (representable.isNull() ? text : representable).toUtf8();
}

} // namespace Platform
