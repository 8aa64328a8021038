#pragma once

#include "actions/tags/PlaceholderCatalogue.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class CRenameUsingTagsChildDlg;
class QScrollBar;

// The placeholders of a tag panel as buttons: a radio button per category, and the list of the
// chosen category's placeholders framed with its scroll bar. A button's placeholder goes to
// onPlaceholder, which puts it into the pattern.
class PlaceholderPicker : public QWidget {
public:
    // Template numbers of the parts, for a panel whose template has them (all 0: none).
    struct Ids {
        std::vector<int> categories; // one per category
        int scrollBar = 0;
        int frameTop = 0; // and the three lines after it
        bool rows = false;
    };

    PlaceholderPicker(const std::vector<PlaceholderCatalogue::Category>& catalogue, const Ids& ids, QWidget* parent);

    // Shows a category in the list, as its radio button does; an unknown name changes nothing.
    void ShowCategory(const QString& name);
    CRenameUsingTagsChildDlg* List() const { return list; }

    std::function<void(const QString&)> onPlaceholder;

private:
    void UpdateScrollBar();

    CRenameUsingTagsChildDlg* list = nullptr;
    QScrollBar* scrollBar = nullptr;
};
