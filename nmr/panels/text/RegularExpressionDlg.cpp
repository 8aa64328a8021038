/*
 * Builds the regular-expression panel with rows for the pattern, an error label, an ignore-case
 * box and the substitution. A shared check closure updates the error label whenever the pattern or
 * the box changes. Focus starts in the pattern edit.
 */
#include "panels/text/RegularExpressionDlg.h"

#include "actions/text/ReplaceRegularExpressionExecute.h"
#include "panels/framework/WholeTextFocus.h"
#include "platform/Translate.h"

using C = CRegularExpressionSettings;

CRegularExpressionDlg::CRegularExpressionDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRegularExpressionDlg::CreateControls()
{
    QLineEdit* patternEdit = Edit(C::Pattern);
    AddRow({Label(C::PatternLabel, Tr("Pattern:")), patternEdit});
    // An invalid pattern renames nothing; the reason stands right under it.
    QLabel* error = Label(C::PatternError, QString());
    error->setObjectName(QStringLiteral("patternError"));
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: #b00020"));
    error->hide();
    AddRow({error});
    QCheckBox* ignore = Check(C::IgnoreCase, Tr("Ignore case"));
    AddRow({ignore});
    AddRow({Label(C::SubstitutionLabel, Tr("Substitution:")), Edit(C::Substitution)});
    // Calls RegularExpressionError on the pattern, passing 1 when ignore case is checked and 0
    // otherwise. An empty reason hides the label, and any other reason is shown in it.
    auto check = [patternEdit, ignore, error] {
        const QString why = RegularExpressionError(patternEdit->text(), ignore->isChecked() ? 1 : 0);
        error->setText(why);
        error->setVisible(!why.isEmpty());
    };
    // The error label is the context object, so both connections end when it is destroyed.
    QObject::connect(patternEdit, &QLineEdit::textChanged, error, check);
    QObject::connect(ignore, &QCheckBox::toggled, error, check);
}

void CRegularExpressionDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(C::Pattern));
}
