#include "actions/text/RevertExecute.h"

#include <algorithm>

QString CRevertExecute::TransformPart(const QString& part) const
{
    QString reversed = part;
    std::reverse(reversed.begin(), reversed.end());
    // A surrogate pair is one character on disk: swapping its halves would make a name that
    // cannot be encoded. Put each pair back in order.
    for (qsizetype i = 0; i + 1 < reversed.size(); ++i) {
        if (reversed.at(i).isLowSurrogate() && reversed.at(i + 1).isHighSurrogate()) {
            std::swap(reversed[i], reversed[i + 1]);
            ++i;
        }
    }
    return reversed;
}
