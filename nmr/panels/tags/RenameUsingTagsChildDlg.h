#pragma once

#include "actions/tags/PlaceholderCatalogue.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

// The placeholder list of the tag panels: 18 rows of a button showing a placeholder and a label
// describing it, of which one category's rows are shown. The list is taller than its window where
// a category has many rows; the panel's scroll bar moves it (ScrollTo). Its object name is
// "placeholderList".
class CRenameUsingTagsChildDlg : public QWidget {
public:
    static constexpr int RowCount = 18;
    static constexpr int FirstButtonId = 1168;

    // The image tag placeholders, rows carrying their template numbers; a panel whose own
    // controls use those numbers passes tagged false.
    explicit CRenameUsingTagsChildDlg(QWidget* parent = nullptr,
                                      const std::vector<PlaceholderCatalogue::Category>* catalogue = nullptr,
                                      bool tagged = true);

    // Shows the category's placeholders in the first rows and hides the others; an unknown name
    // changes nothing.
    void ShowCategory(const QString& name);
    // The bottom of the last shown button in the list's own coordinates.
    int ContentBottom() const;
    // Shows the list from this many pixels below its top.
    void ScrollTo(int position);

    QPushButton* RowButton(int row) const { return buttons[row]; }
    QLabel* RowLabel(int row) const { return labels[row]; }

    // Called with a button's caption when it is clicked; the panel inserts it into the pattern.
    std::function<void(const QString&)> onPlaceholder;
    // Called when the list's window changes size.
    std::function<void()> onResized;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutRows();

    const std::vector<PlaceholderCatalogue::Category>& catalogue;
    QWidget* content;
    QPushButton* buttons[RowCount];
    QLabel* labels[RowCount];
};
