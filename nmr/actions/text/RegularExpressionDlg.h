#pragma once

#include "actions/framework/RenameDlg.h"

// "Replace using regular expressions": a pattern, "Ignore case" and the substitution.
class CRegularExpressionDlg : public CRenameDlg {
public:
    CRegularExpressionDlg();

    void SetInitialFocus() override;

    // The label under the pattern that tells why an invalid pattern renames nothing.
    static constexpr int PatternErrorId = 1163;

    int ignoreCase = 0;
    QString pattern;
    QString substitution;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
