/*
 * Builds the algorithm that puts the expanded music tag patterns in front of each part.
 */
#include "actions/tags/AddMp3TagsAtBegginingSettings.h"

#include "actions/tags/AddMp3TagsAtBegginingExecute.h"

std::unique_ptr<CExecute> CAddMp3TagsAtBegginingSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CAddMp3TagsAtBegginingExecute>(options, Patterns());
}
