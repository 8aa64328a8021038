#pragma once

#include "actions/framework/ActionSettings.h"

// "Remove text from end": a number of characters, typed as digits.
class CRemoveAtEndSettings : public CActionSettings {
public:
    enum Control : int { Count = 1000, CharactersLabel = 1148, RemoveLabel = 1156 };

    CRemoveAtEndSettings();

    QString countText;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
