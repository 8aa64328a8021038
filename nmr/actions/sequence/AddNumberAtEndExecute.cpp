/*
 * Appends the counter after every item's part; no item is skipped, so each item uses up a number.
 */
#include "actions/sequence/AddNumberAtEndExecute.h"

std::optional<QString> CAddNumberAtEndExecute::NumberedPart(const CFileDescriptor& item)
{
    return item.part + FormattedCounter();
}
