/*
 * Puts the formatted counter in place of the part's first digit run. A part with no run gets no
 * new part.
 */
#include "actions/sequence/RenumberExecute.h"

std::optional<QString> CRenumberExecute::NumberedPart(const CFileDescriptor& item)
{
    const auto [first, end] = item.FindDigitRun(0);
    if (first < 0)
        return std::nullopt;
    return item.part.left(first) + FormattedCounter() + item.part.mid(end);
}
