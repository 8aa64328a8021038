/*
 * Settings-node side of the swap-words action: it names the action by its table id and builds a
 * CSwapWordsExecute from the run's options.
 */
#include "actions/text/SwapWordsSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/SwapWordsExecute.h"

CSwapWordsSettings::CSwapWordsSettings() : CActionSettings(ActionId::SwapWords)
{
}

std::unique_ptr<CExecute> CSwapWordsSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CSwapWordsExecute>(options);
}
