/*
 * Lays the rows into a two-column grid: each row's first control goes in column 0, and the rest go
 * in horizontal layouts in column 1, one layout per grid line. A null entry closes the current
 * line, so the controls after it start the next grid line with column 0 left empty.
 */
#include "panels/framework/ControlRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>

QWidget* ControlRows(QWidget* parent, std::initializer_list<std::initializer_list<QWidget*>> rows)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int line = 0;
    QHBoxLayout* rest = nullptr;
    bool hasField = false;
    auto finishLine = [&] {
        if (!rest)
            return;
        // With no text field to take the slack, a stretch keeps the line's controls packed to the
        // left.
        if (!hasField)
            rest->addStretch(1);
        grid->addLayout(rest, line++, 1);
        rest = nullptr;
        hasField = false;
    };
    for (const auto& controls : rows) {
        bool first = true;
        for (QWidget* control : controls) {
            if (first) {
                grid->addWidget(control, line, 0);
                first = false;
                continue;
            }
            if (!rest)
                rest = new QHBoxLayout;
            if (!control) {
                finishLine();
                rest = new QHBoxLayout;
                continue;
            }
            if (auto* field = qobject_cast<QLineEdit*>(control)) {
                // A number needs less room than a text; the captions beside them need it all.
                field->setMinimumWidth(field->fontMetrics().averageCharWidth() * (field->validator() ? 5 : 8));
                rest->addWidget(control, 1);
                hasField = true;
            } else {
                rest->addWidget(control);
            }
        }
        // A row holding only its first control still moves line on through an empty layout, so the
        // next row's first control gets a cell of its own.
        if (!rest)
            rest = new QHBoxLayout;
        finishLine();
    }
    grid->setColumnStretch(1, 1);
    return box;
}
