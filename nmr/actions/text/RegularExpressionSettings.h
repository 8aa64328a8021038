#pragma once

#include "actions/framework/ActionSettings.h"

// "Replace using regular expressions": a pattern, "Ignore case" and the substitution.
class CRegularExpressionSettings : public CActionSettings {
public:
    enum Control : int {
        Pattern = 1000,
        Substitution = 1001,
        IgnoreCase = 1036,
        PatternLabel = 1161,
        SubstitutionLabel = 1162,
        PatternError = 1163, // under the pattern: why an invalid pattern renames nothing
    };

    CRegularExpressionSettings();

    int ignoreCase = 0;
    QString pattern;
    QString substitution;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
