#pragma once

#include "actions/framework/ActionSettings.h"

// "Convert to title case": what delimits words, and whether other letters are lower-cased.
class CRenameTitleCase2Settings : public CActionSettings {
public:
    enum Control : int {
        OnlySpaces = 1120,
        AllNonLetters = 1121,
        AllPunctuations = 1122,
        ForceLower = 1123,
        WordLimitsLabel = 1163,
    };

    CRenameTitleCase2Settings();

    int onlySpaces = 1;
    int allNonLetters = 0;
    int allPunctuations = 0;
    int forceLower = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
