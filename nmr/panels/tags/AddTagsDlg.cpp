/*
 * Builds the tag panel: a pattern editor and a placeholder picker whose clicks insert into the
 * pattern. Both pointers stay null until CreateControls runs, so every public method checks them
 * first and does nothing before the widget exists.
 */
#include "panels/tags/AddTagsDlg.h"

#include "actions/tags/ImagePattern.h"
#include "drawing/ControlTags.h"
#include "panels/tags/PatternEdit.h"
#include "panels/tags/PlaceholderPicker.h"
#include "platform/Translate.h"

using C = CAddTagsSettings;

CAddTagsDlg::CAddTagsDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CAddTagsDlg::CreateControls()
{
    patternEdit = Drawing::Tagged(new PatternEdit(Widget()), C::Pattern);
    AddRow({Label(C::PatternLabel, Tr("Pattern:")), patternEdit});
    AddRow({Label(C::AvailableLabel, Tr("Available Tags:"))});
    picker = new PlaceholderPicker(ImagePattern::Catalogue(),
                                   {{C::Image, C::Camera, C::ShootingDate}, C::ScrollBar, C::FrameTop, true}, Widget());
    picker->onPlaceholder = [this](const QString& placeholder) { InsertPlaceholder(placeholder); };
    AddRow({picker});
}

void CAddTagsDlg::SetInitialFocus()
{
    if (!patternEdit)
        return;
    patternEdit->setFocus();
    patternEdit->selectAll();
}

void CAddTagsDlg::ShowCategory(const QString& name)
{
    // Does nothing while the panel's widget has not been built.
    if (picker)
        picker->ShowCategory(name);
}

void CAddTagsDlg::InsertPlaceholder(const QString& placeholder)
{
    if (!patternEdit)
        return;
    QTextCursor cursor = patternEdit->textCursor();
    cursor.insertText(placeholder); // replaces the selection, whichever way it was made
    patternEdit->setTextCursor(cursor);
    // Keeps the caret in view and gives focus back to the pattern, so typing continues right after
    // the inserted placeholder.
    patternEdit->ensureCursorVisible();
    patternEdit->setFocus();
}
