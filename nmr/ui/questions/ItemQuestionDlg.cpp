/*
 * Base for the per-item question dialogs. The constructor sets the identity, font and look and
 * makes the vertical layout; a subclass then adds texts, name boxes and buttons through the Add
 * helpers and ends with FixSize. Each button closes the dialog with its own code, while Escape and
 * the close box close it with ChoiceClosed. NewName reads the editable box once exec returns.
 */
#include "ui/questions/ItemQuestionDlg.h"

#include "drawing/Look.h"
#include "drawing/FieldLabels.h"
#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"

#include "engine/RenameInteraction.h"
#include "platform/Translate.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CItemQuestionDlg::CItemQuestionDlg(QWidget* parent, int templateId, const QString& caption,
                                   int widthUnits, int heightUnits, const QFont& font)
    : QDialog(parent), widthUnits(widthUnits), heightUnits(heightUnits)
{
    setProperty("controlId", templateId);
    setObjectName(QStringLiteral("dialog%1").arg(templateId));
    setWindowTitle(caption);
    setModal(true);
    setFont(font);
    Drawing::ApplyDialogLook(*this);
    layout = new QVBoxLayout(this);
}

QWidget* CItemQuestionDlg::Control(int controlId) const
{
    return Drawing::FindTagged(this, controlId);
}

QString CItemQuestionDlg::NewName() const
{
    // Empty when no name boxes were added, as in CDefaultErrorDlg and CIncompleteMsgDlg.
    return newNameBox ? newNameBox->text() : QString();
}

void CItemQuestionDlg::reject()
{
    done(ChoiceClosed);
}

QFont CItemQuestionDlg::DialogFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    return font;
}

void CItemQuestionDlg::ShowEnd(QLineEdit* box)
{
    box->selectAll(); // leaves the caret at the end, which scrolls it into view
    // end(false) moves the caret without selecting, and deselect clears the selection, so the view
    // stays at the end with nothing highlighted.
    box->end(false);
    box->deselect();
}

QLabel* CItemQuestionDlg::AddText(const QString& text, int controlId)
{
    auto* label = new Drawing::CODLabel(text, this);
    label->setWordWrap(true);
    if (controlId >= 0)
        Drawing::Tagged(label, controlId);
    layout->addWidget(label);
    return label;
}

void CItemQuestionDlg::AddNameBoxes(const QString& oldPath, const QString& computed, const QString& newName)
{
    auto* grid = new QGridLayout;
    auto addRow = [&](int row, const QString& caption, int id, const QString& text, bool readOnly) {
        auto* box = Drawing::Tagged(new QLineEdit(text, this), id);
        box->setReadOnly(readOnly);
        auto* label = new Drawing::CODLabel(caption, this);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        return box;
    };
    oldNameBox = addRow(0, Tr("Old name:"), OldNameBox, oldPath, true);
    computedBox = addRow(1, Tr("Computed:"), ComputedBox, computed, true);
    newNameBox = addRow(2, Tr("New name:"), NewNameBox, newName, false);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    ShowEnd(oldNameBox);
}

void CItemQuestionDlg::AddButtons(std::initializer_list<std::pair<int, QString>> buttons, int defaultId)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const auto& [id, text] : buttons) {
        auto* button = Drawing::Tagged(new Drawing::CODButton(text, this), id);
        // With autoDefault off, focusing a button does not make it the default, so Enter keeps
        // pressing the button of defaultId.
        button->setAutoDefault(false);
        button->setDefault(id == defaultId);
        connect(button, &QPushButton::clicked, this, [this, code = id] { done(code); });
        row->addWidget(button);
    }
    // The stretch above the row holds the buttons at the bottom when the dialog is taller than its
    // contents.
    layout->addStretch(1);
    layout->addLayout(row);
}

void CItemQuestionDlg::FixSize()
{
    // Dialog units: a quarter of the average character width, an eighth of the font height.
    const QFontMetrics metrics(font());
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Dividing 52 letters by 26 gives twice the average width, so this is the rounded average.
    // Letters 312 pixels wide give 12, then a baseX of 6, and 284 units become (284 × 6 + 2) / 4 =
    // 426 pixels; with a height of 13, 92 units give 150.
    const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    const int baseY = metrics.height();
    const QSize templateSize((widthUnits * baseX + 2) / 4, (heightUnits * baseY + 4) / 8);
    Drawing::PrepareKeyboard(*this);
    // The template size is a floor that the content's size hint can exceed; the result is then
    // fixed, so the dialog cannot be resized.
    setFixedSize(templateSize.expandedTo(sizeHint()));
}
