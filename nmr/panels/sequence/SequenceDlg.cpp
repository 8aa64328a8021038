/*
 * Builds the shared sequence panel from what its settings declare. A start field brings the step
 * and padding rows with it; otherwise the panel gets a calculation row, a padding row, or both.
 * These sit between optional prefix, suffix and uppercase rows, followed by a subclass's rows and
 * the order rows. When the settings count letters, each edit of the start field is filtered to
 * letters before the change is reported.
 */
#include "panels/sequence/SequenceDlg.h"

#include "actions/sequence/LetterNumbers.h"
#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <algorithm>

using C = CSequenceSettings;

CSequenceDlg::CSequenceDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

// The texts are matched to stored sort orders by position, so reordering them changes what each
// stored index shows.
QStringList CSequenceDlg::OrderTexts()
{
    return {
        Tr("By name and sequence number (from A to Z)"),
        Tr("By name and sequence number (from Z to A)"),
        Tr("By Name (from A to Z)"),
        Tr("By Name (from Z to A)"),
        Tr("By Modification Date (from older to newer)"),
        Tr("By Modification Date (from newer to older)"),
        Tr("By Creation Date (from older to newer)"),
        Tr("By Creation Date (from newer to older)"),
        Tr("By Picture Taken Date (from older to newer)"),
        Tr("By Picture Taken Date (from newer to older)"),
        Tr("By Random Order"),
        Tr("By Folder Order"),
    };
}

void CSequenceDlg::SetInitialFocus()
{
    // Without a start field the amount field gets focus; with neither, FocusWithWholeText gets
    // null and does nothing.
    QWidget* field = Control(C::Start);
    FocusWithWholeText(field ? field : Control(C::Amount));
}

void CSequenceDlg::CreateControls()
{
    if (S().Declares(C::Prefix))
        AddRow({Label(C::PrefixLabel, Tr("Prefix:")), Edit(C::Prefix)});
    // A declared start replaces the calculation row, and AddCounterRows adds the padding row
    // itself, so padding appears once either way.
    if (S().Declares(C::Start)) {
        AddCounterRows();
    } else {
        if (S().Declares(C::Calculations))
            AddInlineRow(Label(C::CalculationsLabel, Tr("Calculations:")),
                         {Combo(C::Calculations, {Tr("Add"), Tr("Subtract")}),
                          Edit(C::Amount, true), Label(C::AmountUnit, Tr("to existing number"))});
        if (S().Declares(C::Padding))
            AddPaddingRow();
    }
    if (S().Declares(C::Suffix))
        AddRow({Label(C::SuffixLabel, Tr("Suffix:")), Edit(C::Suffix)});
    if (S().Declares(C::Uppercase))
        AddRow({Check(C::Uppercase, Tr("Use uppercase characters"))});
    CreateSequenceControls();
    AddRow({Label(C::OrderLabel, Tr("Order:")), Combo(C::Order, OrderTexts())});
    AddRow({Check(C::SortFolders, Tr("Sort each subfolder separately"))});
}

void CSequenceDlg::AddCounterRows()
{
    // Digits only unless counting letters; in that case OnStartEdited filters the text instead.
    QLineEdit* startEdit = Edit(C::Start, !CountsLetters());
    if (CountsLetters())
        connect(startEdit, &QLineEdit::textEdited, this, &CSequenceDlg::OnStartEdited);
    AddRow({Label(C::StartLabel, Tr("Start with:")), startEdit});
    AddRow({Label(C::StepLabel, Tr("Step value:")), Edit(C::Step, true)});
    AddPaddingRow();
}

void CSequenceDlg::AddPaddingRow()
{
    const QString unit = CountsLetters() ? Tr("letters minimum") : Tr("digits minimum");
    AddInlineRow(Label(C::PaddingLabel, Tr("Padding:")), {Edit(C::Padding, true), Label(C::PaddingUnit, unit)});
}

void CSequenceDlg::AddInlineRow(QWidget* label, std::initializer_list<QWidget*> controls)
{
    auto* row = new QWidget(Widget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch(1);
    // Without a label, the row spans the panel as a single control.
    if (label)
        AddRow({label, row});
    else
        AddRow({row});
}

void CSequenceDlg::OnStartEdited(const QString& text)
{
    // Only 'a' to 'z': the case of the output is chosen with "Use uppercase characters".
    const QString letters = LetterNumbers::KeepLetters(text);
    // Text that needed no filtering is reported like any change of a bound control.
    if (letters == text) {
        OnBoundControlChanged();
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(Control(C::Start));
    // Moves the caret back by the number of removed characters. For example, typing "1" after "ab"
    // gives caret 3 in "ab1", which becomes 3-1=2 at the end of "ab".
    const int cursor = edit->cursorPosition() - int(text.size() - letters.size());
    // setText does not emit textEdited, so the handler does not run again, and the filtered edit
    // itself is not reported.
    edit->setText(letters);
    // Clamped to 0 when more characters were removed than stood before the caret.
    edit->setCursorPosition(std::max(cursor, 0));
    QApplication::beep();
}
