#pragma once

#include "actions/framework/ActionSettings.h"

// "Replace specific characters": three rows of characters, each with its replacement text and
// its own "Ignore case".
class CReplaceCharactersSettings : public CActionSettings {
public:
    enum Control : int {
        Characters1 = 1000,
        Replacement1 = 1001,
        Characters2 = 1002,
        Replacement2 = 1003,
        Characters3 = 1004,
        Replacement3 = 1005,
        IgnoreCase1 = 1036,
        IgnoreCase2 = 1037,
        IgnoreCase3 = 1038,
        WithLabel = 1157,
        ReplaceLabel = 1158,
    };

    CReplaceCharactersSettings();

    int ignoreCase1 = 0;
    QString characters1;
    QString replacement1;
    int ignoreCase2 = 0;
    QString characters2;
    QString replacement2;
    int ignoreCase3 = 0;
    QString characters3;
    QString replacement3;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
