#pragma once

#include "actions/tags/AddTagsSettings.h"
#include "panels/framework/RenameDlg.h"

class PatternEdit;
class PlaceholderPicker;

// The panel of the two image tag actions: the pattern, the three placeholder categories, and the
// placeholder list whose buttons insert their placeholder at the caret.
class CAddTagsDlg : public CRenameDlg {
public:
    using Settings = CAddTagsSettings;
    explicit CAddTagsDlg(std::unique_ptr<CActionSettings> values);

    void SetInitialFocus() override;

    // Shows a category ("Image", "Camera", "Shooting Date") in the list, as its radio button does.
    void ShowCategory(const QString& name);
    // Replaces the pattern's selection (or inserts at the caret) with the placeholder.
    void InsertPlaceholder(const QString& placeholder);

protected:
    void CreateControls() override;

private:
    PatternEdit* patternEdit = nullptr;
    PlaceholderPicker* picker = nullptr;
};
