#pragma once

#include "actions/framework/ActionSettings.h"

// "Remove text from beginning": a number of characters, typed as digits.
class CRemoveAtBeginningSettings : public CActionSettings {
public:
    enum Control : int { Count = 1000, CharactersLabel = 1148, RemoveLabel = 1156 };

    CRemoveAtBeginningSettings();

    QString countText;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
