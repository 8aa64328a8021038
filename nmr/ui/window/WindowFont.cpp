/*
 * Holds the face chosen with "Select Font..." as an optional font. Load takes the stored face,
 * Select asks through a caller-supplied chooser and writes the result to the root, and the ApplyTo
 * overloads pass it on. Without a face, nothing is changed.
 */
#include "ui/window/WindowFont.h"

#include "panels/framework/RenameDlg.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"
#include "ui/list/ListDlg.h"

void WindowFont::Load(const QString& face)
{
    if (!face.isEmpty())
        font = QFont(face);
}

bool WindowFont::Select(QWidget& window, const ChooseFamily& choose, Registry& root)
{
    // The chooser starts from the chosen face, or from the window's current font before any face
    // was chosen.
    const QFont initial = font.value_or(window.font());
    const QString family = choose ? choose(&window, initial) : QString();
    if (family.isEmpty())
        return false;
    font = QFont(family);
    root.WriteString(StringId::Font, family);
    return true;
}

void WindowFont::ApplyTo(QWidget& window, CRenameDlg* panel, CListDlg& list) const
{
    // No face chosen or loaded: the window, panel and list keep their own fonts.
    if (!font)
        return;
    window.setFont(*font);
    if (panel)
        panel->ApplyFont(*font);
    list.ApplyFont(*font);
}

void WindowFont::ApplyTo(CRenameDlg& panel) const
{
    if (font)
        panel.ApplyFont(*font);
}
