/*
 * Builds a widget with no margins whose grid puts each row's first control in column 0. The other
 * controls of the row go into a horizontal layout in column 1, which takes all the spare width.
 */
#include "actions/text/ControlRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

QWidget* ControlRows(QWidget* parent, std::initializer_list<std::initializer_list<QWidget*>> rows)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const auto& controls : rows) {
        auto* rest = new QHBoxLayout;
        bool first = true;
        for (QWidget* control : controls) {
            if (first)
                grid->addWidget(control, row, 0);
            else
                rest->addWidget(control);
            first = false;
        }
        // The trailing stretch packs the row's other controls to the left. A row with one control
        // still gets an empty layout in column 1.
        rest->addStretch(1);
        grid->addLayout(rest, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}
