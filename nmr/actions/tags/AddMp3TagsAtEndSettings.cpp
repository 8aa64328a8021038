/*
 * Stored settings whose algorithm appends the expanded music tag patterns after each part.
 */
#include "actions/tags/AddMp3TagsAtEndSettings.h"

#include "actions/tags/AddMp3TagsAtEndExecute.h"

std::unique_ptr<CExecute> CAddMp3TagsAtEndSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddMp3TagsAtEndExecute>(options, Patterns());
}
