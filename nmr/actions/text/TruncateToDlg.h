#pragma once

#include "actions/framework/RenameDlg.h"

// "Truncate": how many characters of the part to leave, as typed.
class CTruncateToDlg : public CRenameDlg {
public:
    CTruncateToDlg();

    void SetInitialFocus() override;

    QString keepText;

    // The keep text as a count. Only digits count as a number; any other text (from a settings
    // node or a droplet, the field takes digits only) gives -1, which leaves names unchanged.
    static int KeepCount(const QString& keepText);

protected:
    void CreateControls() override;
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
