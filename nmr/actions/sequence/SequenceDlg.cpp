/*
 * Base panel for the sequence actions. Subclass constructors call the Declare functions to bind
 * fields to stored values and control ids, and CreateControls places the subclass rows above the
 * shared order rows. Load replaces a missing sort with the subclass's fallback. StartText turns a
 * letter start into decimal text for the algorithm object. With letter counting, edits to the
 * start field are filtered to letters before the framework reads them.
 */
#include "actions/sequence/SequenceDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/LetterNumbers.h"
#include "actions/text/WholeTextFocus.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>

CSequenceDlg::CSequenceDlg(int actionId, Counting countingKind, int missingSort)
    : CRenameDlg(actionId), counting(countingKind), sortWhenMissing(missingSort)
{
}

QStringList CSequenceDlg::OrderTexts()
{
    // The position of each entry is its index, which is the stored sort value and SortOrder().
    // Inserting or reordering entries changes what stored values mean.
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

void CSequenceDlg::DeclareCounter(const QString& startDefault)
{
    String(StringId::Start, start, startDefault).Control(SequenceControl::Start);
    String(StringId::Step, step, QStringLiteral("1")).Control(SequenceControl::Step);
    DeclarePadding();
}

void CSequenceDlg::DeclarePadding()
{
    String(StringId::Digits, digits, QStringLiteral("3")).Control(SequenceControl::Padding);
}

void CSequenceDlg::DeclareOrder(int sortDefault, bool initSort)
{
    Declaration order = Int(StringId::Sort, sort, sortDefault).Control(SequenceControl::Order);
    if (!initSort)
        order.NoInit();
    Int(StringId::SortFolders, sortFolders, 0).Control(SequenceControl::SortFolders);
}

void CSequenceDlg::Load(Registry& node)
{
    // After the base has read the stored values, a sort still at -1 takes sortWhenMissing. For
    // example, CRenumberDlg passes 1, which gives "By name and sequence number (from Z to A)".
    CRenameDlg::Load(node);
    // A value that is missing (not stored, or a store that could not be written) reads as -1.
    if (sort == -1)
        sort = sortWhenMissing;
}

void CSequenceDlg::SetInitialFocus()
{
    QWidget* field = Control(SequenceControl::Start);
    // Panels without a Start control fall back to the Amount field.
    FocusWithWholeText(field ? field : Control(SequenceControl::Amount));
}

QString CSequenceDlg::StartText() const
{
    // A letter start goes through LetterNumbers::LettersToNumber and is passed on as decimal text.
    // A digit start passes through as typed.
    if (counting == Counting::Letters)
        return QString::number(LetterNumbers::LettersToNumber(start));
    return start;
}

void CSequenceDlg::CreateControls()
{
    // Subclass rows come first, so the order list and the subfolder check always sit at the
    // bottom. Because this function is final, subclasses cannot change that placement.
    CreateSequenceControls();
    AddRow({Label(SequenceControl::OrderLabel, QStringLiteral("Order:")), Combo(SequenceControl::Order, OrderTexts())});
    AddRow({Check(SequenceControl::SortFolders, QStringLiteral("Sort each subfolder separately"))});
}

void CSequenceDlg::AddCounterRows()
{
    QLineEdit* startEdit = Edit(SequenceControl::Start, counting == Counting::Digits);
    if (counting == Counting::Letters) {
        // Connected before the framework's own notification, so the text is clean when it reads it.
        connect(startEdit, &QLineEdit::textEdited, this, &CSequenceDlg::OnStartEdited);
    }
    AddRow({Label(SequenceControl::StartLabel, QStringLiteral("Start with:")), startEdit});
    AddRow({Label(SequenceControl::StepLabel, QStringLiteral("Step value:")), Edit(SequenceControl::Step, true)});
    AddPaddingRow();
}

void CSequenceDlg::AddPaddingRow()
{
    const QString unit = counting == Counting::Letters ? QStringLiteral("letters minimum") : QStringLiteral("digits minimum");
    AddInlineRow(Label(SequenceControl::PaddingLabel, QStringLiteral("Padding:")),
                 {Edit(SequenceControl::Padding, true), Label(SequenceControl::PaddingUnit, unit)});
}

void CSequenceDlg::AddInlineRow(QWidget* label, std::initializer_list<QWidget*> controls)
{
    auto* row = new QWidget(Widget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    // The trailing stretch keeps the controls packed at the left instead of spread across the row.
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
    // When nothing was removed, valid typing neither resets the text nor beeps.
    if (letters == text)
        return;
    auto* edit = qobject_cast<QLineEdit*>(Control(SequenceControl::Start));
    // Moves the cursor back by the number of removed characters. Example: typing "ab1" with the
    // cursor at 3 leaves "ab" with the cursor at 2; the max keeps the position from going
    // negative.
    const int cursor = edit->cursorPosition() - int(text.size() - letters.size());
    edit->setText(letters);
    edit->setCursorPosition(std::max(cursor, 0));
    QApplication::beep();
}
