/*
 * Builds the modal "About Droplets" dialog: a group of word-wrapped plain-text paragraphs above
 * right-aligned OK and Cancel buttons. Each button ends the dialog with its own control id as the
 * result code, so callers compare the result of exec() with OkId or CancelId rather than with
 * Accepted. The dialog takes its look and keyboard handling from Drawing and sizes itself from its
 * font.
 */
#include "ui/droplet/DropletDlg.h"

#include "drawing/Look.h"
#include "drawing/FieldLabels.h"
#include "drawing/ODButton.h"
#include "drawing/ODLabel.h"
#include "platform/Translate.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDropletDlg::CDropletDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Tr("About Droplets"));
    Drawing::ApplyDialogLook(*this);
    // The dialog and both buttons carry their ids in the controlId property.
    setProperty("controlId", static_cast<int>(TemplateId));

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* texts = new QVBoxLayout(group);
    const QString paragraphs[] = {
        Tr("In the following step you will be asked for a file name and location for the droplet you "
                       "wish to create."),
        Tr("A droplet is a small application onto which you can drag a number of files which will then "
                       "be renamed automatically. The settings for the droplet you are about to create are the same "
                       "as the current settings."),
        Tr("Droplets can be used to automate frequent tasks, e.g."),
        Tr("Say you frequently need to rename a batch of \".html\" files to \".htm\""),
        Tr("All you need to do is make the appropriate selections in Nomora (ie. replace \".html\" with "
                       "\".htm\" at the end of the file name), press the \"Create Droplet...\" button and create a new "
                       "droplet (e.g. \"Rename .html -> .htm\") on the desktop."),
        Tr("The next time you need to rename files in this manner simply drop them onto the droplet and "
                       "they will be renamed automatically."),
    };
    for (const QString& paragraph : paragraphs) {
        auto* label = new Drawing::CODLabel(paragraph, group);
        label->setWordWrap(true);
        // As plain text, the quotes and the "->" in the paragraphs are never read as markup, and
        // CODLabel draws them itself instead of handing them to QLabel.
        label->setTextFormat(Qt::PlainText);
        texts->addWidget(label);
    }
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new Drawing::CODButton(Tr("OK"), this);
    ok->setProperty("controlId", static_cast<int>(OkId));
    ok->setObjectName(QStringLiteral("c1"));
    // OK is the default button, so Enter ends the dialog with OkId.
    ok->setDefault(true);
    auto* cancel = new Drawing::CODButton(Tr("Cancel"), this);
    cancel->setProperty("controlId", static_cast<int>(CancelId));
    cancel->setObjectName(QStringLiteral("c1074"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { done(OkId); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(CancelId); });

    Drawing::PrepareKeyboard(*this);
    // 301 x 188 dialog units of the dialog font.
    const QFontMetrics metrics(font());
    // A dialog unit is a quarter of the average character width across and an eighth of the line
    // height down. For example, with 7-pixel characters and 16-pixel lines, 301 * 7 / 4 gives 526
    // and 188 * 16 / 8 gives 376, so the dialog is 526 x 376.
    resize(301 * metrics.averageCharWidth() / 4, 188 * metrics.height() / 8);
}
