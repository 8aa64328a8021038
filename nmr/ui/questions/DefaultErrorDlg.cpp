/*
 * Lays out the generic per-item error: a read-only path box and the error number beside their
 * captions, then the message and the system's text, then Skip All and Skip, with Skip as the
 * default. The button pressed becomes exec's result.
 */
#include "ui/questions/DefaultErrorDlg.h"

#include "drawing/ODLabel.h"

#include "engine/RenameInteraction.h"
#include "platform/Translate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CDefaultErrorDlg::CDefaultErrorDlg(const QString& title, const QString& path, int code,
                                   const QString& message, const QString& systemText, QWidget* parent)
    : CItemQuestionDlg(parent, 1004, title, 284, 119, DialogFont())
{
    auto* grid = new QGridLayout;
    auto* pathBox = Drawing::Tagged(new QLineEdit(path, this), 1009);
    pathBox->setReadOnly(true);
    grid->addWidget(new Drawing::CODLabel(Tr("File name:"), this), 0, 0);
    grid->addWidget(pathBox, 0, 1);
    grid->addWidget(new Drawing::CODLabel(Tr("OS error code:"), this), 1, 0);
    grid->addWidget(Drawing::Tagged(new Drawing::CODLabel(QString::number(code), this), 1010), 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    AddText(message, 1017);
    AddText(systemText, 1018);
    AddButtons({{ChoiceSkipAll, Tr("Skip All")}, {ChoiceSkip, Tr("Skip")}},
               ChoiceSkip);
    // Scrolled to the end so that the file's own name shows even in a long path.
    ShowEnd(pathBox);
    FixSize();
}
