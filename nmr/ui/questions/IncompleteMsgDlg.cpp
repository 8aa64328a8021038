/*
 * Builds the notice that items lacking the pattern's tag information stay unchanged: a picture
 * beside a bold heading, two texts, the do-not-show box and one OK button. done records the box's
 * state before the dialog closes, so DoNotShowAgain can be read after exec returns.
 */
#include "ui/questions/IncompleteMsgDlg.h"

#include "drawing/CheckButton.h"
#include "drawing/ODLabel.h"
#include "drawing/TransparentBmp.h"
#include "platform/Translate.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

QFont ShellDlgFont()
{
    // The first of these families installed here is used, at 8 points.
    QFont font;
    font.setFamilies({QStringLiteral("MS Shell Dlg"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    return font;
}

} // namespace

// No caption is given, so the title bar stays empty.
CIncompleteMsgDlg::CIncompleteMsgDlg(QWidget* parent)
    : CItemQuestionDlg(parent, 1093, QString(), 280, 147, ShellDlgFont())
{
    auto* top = new QHBoxLayout;
    // Picture 1200: bitmap 1094, magenta being its transparent colour.
    auto* picture = Drawing::Tagged(new Drawing::CTransparentBmp(1094, this, QColor(255, 0, 255)), 1200);
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* heading = Drawing::Tagged(new Drawing::CODLabel(Tr("Some file will not be renamed as they do\n"
                                                     "not contain all the required information."),
                                      this),
                           1201);
    QFont bold = heading->font();
    bold.setWeight(QFont::Bold); // 700
    // A pixel size keeps the heading's height independent of the screen's resolution, unlike the
    // point-sized body text.
    bold.setPixelSize(14);
    heading->setFont(bold);
    top->addWidget(heading, 1);
    layout->addLayout(top);

    AddText(Tr("A Nomora 5 will only change the names\nof the files that contain all the "
                           "information required\nto process all the tags in the pattern you have\n"
                           "chosen."));
    AddText(Tr("Files that do not contain any or only part of the\nrequired information "
                           "will be left entirely unchanged."));
    checkBox = Drawing::Tagged(new Drawing::CCheckButton(Tr("Do not show this message again"), this), 1199);
    layout->addWidget(checkBox);

    // OkButton is the result that OK gives, which done compares against.
    AddButtons({{OkButton, Tr("OK")}}, OkButton);
    FixSize();
}

void CIncompleteMsgDlg::done(int result)
{
    // Only "OK" reads the box; Escape or the close box leave it unticked.
    ticked = result == OkButton && checkBox->isChecked();
    CItemQuestionDlg::done(result);
}
