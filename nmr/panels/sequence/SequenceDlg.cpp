#include "panels/sequence/SequenceDlg.h"

#include "actions/sequence/LetterNumbers.h"
#include "panels/framework/WholeTextFocus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <algorithm>

using C = CSequenceSettings;

CSequenceDlg::CSequenceDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

QStringList CSequenceDlg::OrderTexts()
{
    return {
        QStringLiteral("By name and sequence number (from A to Z)"),
        QStringLiteral("By name and sequence number (from Z to A)"),
        QStringLiteral("By Name (from A to Z)"),
        QStringLiteral("By Name (from Z to A)"),
        QStringLiteral("By Modification Date (from older to newer)"),
        QStringLiteral("By Modification Date (from newer to older)"),
        QStringLiteral("By Creation Date (from older to newer)"),
        QStringLiteral("By Creation Date (from newer to older)"),
        QStringLiteral("By Picture Taken Date (from older to newer)"),
        QStringLiteral("By Picture Taken Date (from newer to older)"),
        QStringLiteral("By Random Order"),
        QStringLiteral("By Folder Order"),
    };
}

void CSequenceDlg::SetInitialFocus()
{
    QWidget* field = Control(C::Start);
    FocusWithWholeText(field ? field : Control(C::Amount));
}

void CSequenceDlg::CreateControls()
{
    if (S().Declares(C::Prefix))
        AddRow({Label(C::PrefixLabel, QStringLiteral("Prefix:")), Edit(C::Prefix)});
    if (S().Declares(C::Start)) {
        AddCounterRows();
    } else {
        if (S().Declares(C::Calculations))
            AddInlineRow(Label(C::CalculationsLabel, QStringLiteral("Calculations:")),
                         {Combo(C::Calculations, {QStringLiteral("Add"), QStringLiteral("Subtract")}),
                          Edit(C::Amount, true), Label(C::AmountUnit, QStringLiteral("to existing number"))});
        if (S().Declares(C::Padding))
            AddPaddingRow();
    }
    if (S().Declares(C::Suffix))
        AddRow({Label(C::SuffixLabel, QStringLiteral("Suffix:")), Edit(C::Suffix)});
    if (S().Declares(C::Uppercase))
        AddRow({Check(C::Uppercase, QStringLiteral("Use uppercase characters"))});
    CreateSequenceControls();
    AddRow({Label(C::OrderLabel, QStringLiteral("Order:")), Combo(C::Order, OrderTexts())});
    AddRow({Check(C::SortFolders, QStringLiteral("Sort each subfolder separately"))});
}

void CSequenceDlg::AddCounterRows()
{
    QLineEdit* startEdit = Edit(C::Start, !CountsLetters());
    if (CountsLetters())
        connect(startEdit, &QLineEdit::textEdited, this, &CSequenceDlg::OnStartEdited);
    AddRow({Label(C::StartLabel, QStringLiteral("Start with:")), startEdit});
    AddRow({Label(C::StepLabel, QStringLiteral("Step value:")), Edit(C::Step, true)});
    AddPaddingRow();
}

void CSequenceDlg::AddPaddingRow()
{
    const QString unit = CountsLetters() ? QStringLiteral("letters minimum") : QStringLiteral("digits minimum");
    AddInlineRow(Label(C::PaddingLabel, QStringLiteral("Padding:")), {Edit(C::Padding, true), Label(C::PaddingUnit, unit)});
}

void CSequenceDlg::AddInlineRow(QWidget* label, std::initializer_list<QWidget*> controls)
{
    auto* row = new QWidget(Widget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch(1);
    if (label)
        AddRow({label, row});
    else
        AddRow({row});
}

void CSequenceDlg::OnStartEdited(const QString& text)
{
    // Only 'a' to 'z': the case of the output is chosen with "Use uppercase characters".
    const QString letters = LetterNumbers::KeepLetters(text);
    if (letters == text) {
        OnBoundControlChanged();
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(Control(C::Start));
    const int cursor = edit->cursorPosition() - int(text.size() - letters.size());
    edit->setText(letters);
    edit->setCursorPosition(std::max(cursor, 0));
    QApplication::beep();
}
