#pragma once

#include "actions/framework/RenameDlg.h"

class CRenameUsingTagsChildDlg;
class PatternEdit;
class QScrollBar;

// Base of the two image tag panels: the pattern, the three placeholder categories, and the
// placeholder list whose buttons insert their placeholder at the caret.
class CAddTagsDlg : public CRenameDlg {
public:
    explicit CAddTagsDlg(int actionId);

    void SetInitialFocus() override;

    // Shows a category ("Image", "Camera", "Shooting Date") in the list, as its radio button does.
    void ShowCategory(const QString& name);
    // Replaces the pattern's selection (or inserts at the caret) with the placeholder.
    void InsertPlaceholder(const QString& placeholder);

    QString pattern;

protected:
    void CreateControls() override;

private:
    void UpdateScrollBar();

    PatternEdit* patternEdit = nullptr;
    CRenameUsingTagsChildDlg* list = nullptr;
    QScrollBar* scrollBar = nullptr;
};
