/*
 * Links labels to the fields they name and gives unnamed fields accessible names. LinkLabels goes
 * through a dialog's descendants in the order findChildren returns them. It sets buddies first,
 * then names fields from their buddy labels, then names the remaining fields from the nearest
 * caption before them. PrepareKeyboard runs it before AssignMnemonics, so the buddies are already
 * set when mnemonics are given out.
 */
#include "drawing/FieldLabels.h"

#include "drawing/Mnemonics.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Drawing {

namespace {

// A label that can name something: one line of plain text.
bool IsCaptionLabel(const QLabel& label)
{
    // Leaves out empty, wrapped, picture and rich-text labels.
    return !label.text().isEmpty() && !label.wordWrap() && label.pixmap().isNull() && !Qt::mightBeRichText(label.text());
}

} // namespace

bool IsNamedField(const QWidget& control)
{
    if (qobject_cast<const QLineEdit*>(&control)) {
        // A line edit owned by a combo box or spin box is part of that control; the outer control
        // counts as the field.
        const QObject* owner = control.parent();
        return !qobject_cast<const QComboBox*>(owner) && !qobject_cast<const QAbstractSpinBox*>(owner);
    }
    return qobject_cast<const QComboBox*>(&control) || qobject_cast<const QPlainTextEdit*>(&control) ||
           qobject_cast<const QTextEdit*>(&control) || qobject_cast<const QAbstractSpinBox*>(&control);
}

void LinkLabels(QWidget& root)
{
    const auto controls = root.findChildren<QWidget*>();
    QLabel* pending = nullptr;
    for (QWidget* control : controls) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A label that names something already ends the last one's reach too.
            pending = !label->buddy() && IsCaptionLabel(*label) ? label : nullptr;
            continue;
        }
        // Controls the Tab key skips neither take the pending label nor end its reach.
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        const bool field = IsNamedField(*control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (pending) {
            const bool heading = WithoutMnemonic(pending->text()).trimmed().endsWith(QLatin1Char(':'));
            const bool beside = pending->parentWidget() == control->parentWidget();
            // A field takes the label when the label ends with a colon or shares the field's
            // parent. A colon heading also goes to any non-button, or to a button that takes a
            // mnemonic. So "Name:" reaches a line edit in another panel, while a plain "Options"
            // label is never given to a check box.
            if ((field && (heading || beside)) || (heading && (TakesMnemonic(*control) || !button)))
                pending->setBuddy(control);
            // Buttons that take no mnemonic are passed over, so a field after them can still take
            // the label.
            if (field || !button || TakesMnemonic(*control))
                pending = nullptr;
        }
    }

    // The names: a buddy label's, else the caption just before the field.
    for (QLabel* label : root.findChildren<QLabel*>())
        if (QWidget* buddy = label->buddy(); buddy && IsNamedField(*buddy) && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(LabelName(label->text()));
    // The caption carries across controls until another caption label or mnemonic button replaces
    // it. Fields that already have a name, including those named from a buddy above, keep it.
    QString caption;
    for (QWidget* control : controls) {
        if (auto* label = qobject_cast<QLabel*>(control); label && IsCaptionLabel(*label))
            caption = LabelName(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && TakesMnemonic(*button))
            caption = LabelName(button->text());
        else if (IsNamedField(*control) && control->accessibleName().isEmpty() && !caption.isEmpty())
            control->setAccessibleName(caption);
    }
}

void PrepareKeyboard(QWidget& dialog)
{
    LinkLabels(dialog);
    AssignMnemonics(dialog);
}

} // namespace Drawing
