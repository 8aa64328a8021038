/*
 * Panel for inserting a sequence number at a position or beside an occurrence of a text. The
 * constructor binds each field to a string-table key word and a control number.
 * CreateSequenceControls puts the counter rows above an "At:" grid, and UpdateControlStates
 * enables only the controls that belong to the checked radio button. BuildExecute reads
 * insertSelection to choose the mode and its arguments. The control numbers are the same as those
 * in CAddNumberAnywhereSettings::AtControl.
 */
#include "actions/sequence/AddNumberAnywhereDlg.h"

#include "settings/StringTable.h"
#include "actions/sequence/AddNumberAnywhereExecute.h"
#include "actions/text/TextPosition.h"

#include <QGridLayout>

namespace {

// Control numbers of the "At:" grid; PositionRadio and OccurrenceRadio also serve as the stored
// values of insertSelection.
enum : int {
    AtLabel = 1135,
    PositionRadio = 1024,
    OriginCombo = 1025,
    PositionEdit = 1026,
    OccurrenceRadio = 1027,
    SideCombo = 1028,
    SelectorCombo = 1029,
    OccurrenceLabel = 1136,
    OccurrenceEdit = 1042,
};

} // namespace

CAddNumberAnywhereDlg::CAddNumberAnywhereDlg() : CSequenceDlg(88, Counting::Digits, 1)
{
    DeclareCounter(QStringLiteral("0"));
    String(StringId::ToPosition, positionText, QStringLiteral("0")).Control(PositionEdit);
    Int(StringId::ToOrderType, positionOrigin, TextPosition::FromBeginning).Control(OriginCombo);
    String(StringId::ToOccurence, occurrenceText).Control(OccurrenceEdit);
    Int(StringId::ToOccurenceType, occurrenceSelector, TextPosition::First).Control(SelectorCombo);
    Int(StringId::ToOrderOccurenceType, occurrenceSide, TextPosition::Before).Control(SideCombo);
    // The stored value is the control number of the checked radio button, PositionRadio when
    // nothing is saved.
    Int(StringId::AddAnywhereSelection, insertSelection, PositionRadio).Radios({PositionRadio, OccurrenceRadio});
    DeclareOrder(0);
}

void CAddNumberAnywhereDlg::CreateSequenceControls()
{
    AddCounterRows();
    AddRow({Label(AtLabel, QStringLiteral("At:"))});
    // Both radio buttons in one parent, so that choosing one clears the other.
    auto* at = new QWidget(Widget());
    auto* grid = new QGridLayout(at);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Radio(PositionRadio, QStringLiteral("position number")), 0, 0);
    grid->addWidget(Edit(PositionEdit, true), 0, 1);
    // The origin combo spans columns 2 and 3, above the selector combo and the "occurence of"
    // label in the row below.
    grid->addWidget(Combo(OriginCombo, TextPosition::OriginItems()), 0, 2, 1, 2);
    // The second radio button has no text: the side combo, selector combo, label and edit to its
    // right act as its caption.
    grid->addWidget(Radio(OccurrenceRadio, QString()), 1, 0);
    grid->addWidget(Combo(SideCombo, {QStringLiteral("before the"), QStringLiteral("after the")}), 1, 1);
    grid->addWidget(Combo(SelectorCombo, TextPosition::SelectorItems()), 1, 2);
    grid->addWidget(Label(OccurrenceLabel, QStringLiteral("occurence of")), 1, 3);
    grid->addWidget(Edit(OccurrenceEdit), 1, 4);
    AddRow({at});
}

void CAddNumberAnywhereDlg::UpdateControlStates()
{
    auto* position = qobject_cast<QRadioButton*>(Control(PositionRadio));
    // Does nothing unless PositionRadio resolves to a radio button.
    if (!position)
        return;
    // Only the row of the checked radio button stays enabled; the other row's controls are greyed
    // out.
    const bool byPosition = position->isChecked();
    for (int id : {PositionEdit, OriginCombo})
        Control(id)->setEnabled(byPosition);
    for (int id : {SideCombo, SelectorCombo, OccurrenceEdit})
        Control(id)->setEnabled(!byPosition);
}

std::unique_ptr<CExecute> CAddNumberAnywhereDlg::BuildExecute(const ExecuteOptions& options)
{
    // insertSelection holds a control number, so the mode comes from comparing it with
    // PositionRadio and not with 0.
    const bool byPosition = insertSelection == PositionRadio;
    const QString& field = byPosition ? positionText : occurrenceText;
    if (field.isEmpty() || start.isEmpty() || step.isEmpty() || digits.isEmpty())
        return nullptr;
    // Mode 0 passes positionOrigin as which and -1 as the side; mode 1 passes the selector, the
    // occurrence text and the side.
    if (byPosition)
        return std::make_unique<CAddNumberAnywhereExecute>(options, SortOrder(), SortWithinFolders(), StartText(),
                                                           step, digits, 0, positionOrigin, positionText, -1);
    return std::make_unique<CAddNumberAnywhereExecute>(options, SortOrder(), SortWithinFolders(), StartText(), step,
                                                       digits, 1, occurrenceSelector, occurrenceText, occurrenceSide);
}
