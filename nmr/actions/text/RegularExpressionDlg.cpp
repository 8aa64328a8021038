/*
 * Binds ignoreCase, pattern and substitution to stored values and to controls 1036, 1000 and 1001,
 * and passes them to CReplaceRegularExpressionExecute. CreateControls also adds a hidden red error
 * label under the pattern. That label is refreshed whenever the pattern text or the ignore-case
 * box changes.
 */
#include "actions/text/RegularExpressionDlg.h"

#include "actions/framework/ActionTable.h"
#include "settings/StringTable.h"
#include "actions/text/ReplaceRegularExpressionExecute.h"
#include "actions/text/WholeTextFocus.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

CRegularExpressionDlg::CRegularExpressionDlg() : CRenameDlg(ActionId::RegularExpression)
{
    PrefixedLastSelection();
    Int(StringId::IgnoreCase, ignoreCase, 0).Control(1036);
    String(StringId::Pattern, pattern).Control(1000);
    String(StringId::Substitution, substitution).Control(1001);
}

void CRegularExpressionDlg::CreateControls()
{
    QLineEdit* patternEdit = Edit(1000);
    AddRow({Label(1161, QStringLiteral("Pattern:")), patternEdit});
    // An invalid pattern renames nothing; the reason stands right under it.
    QLabel* error = Label(PatternErrorId, QString());
    error->setObjectName(QStringLiteral("patternError"));
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: #b00020"));
    error->hide();
    AddRow({error});
    QCheckBox* ignore = Check(1036, QStringLiteral("Ignore case"));
    AddRow({ignore});
    AddRow({Label(1162, QStringLiteral("Substitution:")), Edit(1001)});
    // The check reads the live widget values rather than the bound fields. It shows the label only
    // when RegularExpressionError returns a non-empty reason, and hides it again once the reason
    // is empty.
    auto check = [patternEdit, ignore, error] {
        const QString why = RegularExpressionError(patternEdit->text(), ignore->isChecked() ? 1 : 0);
        error->setText(why);
        error->setVisible(!why.isEmpty());
    };
    // Using the error label as the context object ties both connections to the label's lifetime.
    QObject::connect(patternEdit, &QLineEdit::textChanged, error, check);
    QObject::connect(ignore, &QCheckBox::toggled, error, check);
}

void CRegularExpressionDlg::SetInitialFocus()
{
    FocusWithWholeText(Control(1000));
}

std::unique_ptr<CExecute> CRegularExpressionDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CReplaceRegularExpressionExecute>(options, pattern, substitution, ignoreCase);
}
