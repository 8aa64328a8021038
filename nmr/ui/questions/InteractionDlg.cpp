/*
 * Shows three options as check boxes, read from settingsRoot when the page is built and written
 * back only by Apply. A click marks the page changed and emits Changed; Apply writes all three
 * values, flushes, and clears the mark.
 */
#include "ui/questions/InteractionDlg.h"

#include "drawing/CheckButton.h"

#include "settings/StringTable.h"
#include "settings/Registry.h"
#include "platform/Translate.h"

#include <QCheckBox>
#include <QVBoxLayout>

CInteractionDlg::CInteractionDlg(Registry& settingsRoot, QWidget* parent) : QWidget(parent), root(settingsRoot)
{
    // The controlId properties and object names give the page and each box a fixed identity to be
    // found by.
    setProperty("controlId", static_cast<int>(TemplateId));
    auto* layout = new QVBoxLayout(this);
    quit = new Drawing::CCheckButton(Tr("Automatically quit after renaming"), this);
    quit->setProperty("controlId", static_cast<int>(QuitId));
    quit->setObjectName(QStringLiteral("c1008"));
    confirm = new Drawing::CCheckButton(Tr("Show confirmation dialog before renaming"), this);
    confirm->setProperty("controlId", static_cast<int>(ConfirmId));
    confirm->setObjectName(QStringLiteral("c1006"));
    keep = new Drawing::CCheckButton(Tr("Keep the renamed items in the list"), this);
    keep->setProperty("controlId", static_cast<int>(KeepId));
    keep->setObjectName(QStringLiteral("c1010"));
    // Laid out as quit, keep, confirm, which is not the order in which they are made.
    layout->addWidget(quit);
    layout->addWidget(keep);
    layout->addWidget(confirm);
    layout->addStretch(1);

    // Any value but 0 is on, a missing one included.
    quit->setChecked(root.ReadInt(StringTable::Text(StringId::Quit)) != 0);
    confirm->setChecked(root.ReadInt(StringTable::Text(StringId::Confirm)) != 0);
    keep->setChecked(root.ReadInt(StringTable::Text(StringId::KeepRenamed)) != 0);
    for (QCheckBox* box : {quit, keep, confirm})
        connect(box, &QCheckBox::clicked, this, [this] {
            changed = true;
            emit Changed();
        });
}

void CInteractionDlg::Apply()
{
    root.WriteInt(StringTable::Text(StringId::Confirm), confirm->isChecked() ? 1 : 0);
    root.WriteInt(StringTable::Text(StringId::Quit), quit->isChecked() ? 1 : 0);
    root.WriteInt(StringTable::Text(StringId::KeepRenamed), keep->isChecked() ? 1 : 0);
    root.Flush();
    changed = false;
}
