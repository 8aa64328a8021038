#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The placeholder list of the image tag panels: 18 rows of a button showing a placeholder and a
// label describing it, of which one category's rows are shown. The list is taller than its
// window where a category has many rows; the panel's scroll bar moves it (ScrollTo).
class CRenameUsingTagsChildDlg : public QWidget {
public:
    static constexpr int RowCount = 18;
    static constexpr int FirstButtonId = 1168;

    explicit CRenameUsingTagsChildDlg(QWidget* parent = nullptr);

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

    QWidget* content;
    QPushButton* buttons[RowCount];
    QLabel* labels[RowCount];
};
