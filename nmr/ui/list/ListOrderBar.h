#pragma once

#include <QWidget>

class FileListModel;
class QComboBox;
class QHeaderView;

// The order of the file list's rows, above the list: a combo naming the order in use ("List
// order: as the action numbers", or by a column), kept in step with the list's header, whose
// click orders by that column and a second click reverses.
class ListOrderBar : public QWidget {
    Q_OBJECT

public:
    ListOrderBar(FileListModel& model, QHeaderView& header, QWidget* parent);

    QComboBox* Combo() const { return combo; }
    // Shows the model's order in the combo and the header.
    void ShowOrder();

private:
    void Choose(int comboIndex);

    FileListModel& model;
    QHeaderView& header;
    QComboBox* combo;
};
