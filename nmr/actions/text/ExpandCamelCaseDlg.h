#pragma once

#include "actions/framework/RenameDlg.h"

// "Expand camel case": the separator to put between the words.
class CExpandCamelCaseDlg : public CRenameDlg {
public:
    CExpandCamelCaseDlg();

    QString separator;

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
