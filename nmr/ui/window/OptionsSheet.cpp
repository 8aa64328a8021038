/*
 * Builds a tabbed dialog whose one page edits the settings root. Apply starts disabled, turns on
 * when the page reports Changed, and turns off after each Apply. OK applies, then closes; Cancel
 * closes without applying, so only values already applied remain.
 */
#include "ui/window/OptionsSheet.h"

#include "drawing/FieldLabels.h"
#include "drawing/Look.h"

#include "ui/questions/InteractionDlg.h"
#include "platform/Translate.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

COptionsSheet::COptionsSheet(Registry& root, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr("Options"));
    Drawing::ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    general = new CInteractionDlg(root, tabs);
    tabs->addTab(general, Tr("General"));
    layout->addWidget(tabs);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    applyButton = buttons->button(QDialogButtonBox::Apply);
    // Tagged with ApplyCommand so it can be found by that number.
    applyButton->setProperty("controlId", static_cast<int>(ApplyCommand));
    applyButton->setEnabled(false);
    layout->addWidget(buttons);
    connect(general, &CInteractionDlg::Changed, applyButton, [this] { applyButton->setEnabled(true); });
    connect(applyButton, &QPushButton::clicked, this, &COptionsSheet::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Applied before accept, so the values are written before the dialog closes.
        Apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionsSheet::reject);
    Drawing::PrepareKeyboard(*this);
}

void COptionsSheet::Apply()
{
    general->Apply();
    applyButton->setEnabled(false);
}
