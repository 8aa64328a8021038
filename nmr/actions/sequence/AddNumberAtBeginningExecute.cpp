/*
 * Puts the counter in front of every item's part; no item is skipped, so each item uses up a
 * number.
 */
#include "actions/sequence/AddNumberAtBeginningExecute.h"

std::optional<QString> CAddNumberAtBeginningExecute::NumberedPart(const CFileDescriptor& item)
{
    return FormattedCounter() + item.part;
}
