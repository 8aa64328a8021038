/*
 * Reads and writes the rename window's remembered settings through the Registry root. Missing
 * integers arrive as -1 and are replaced by defaults where a default exists. Save writes every
 * field but the font. SaveList writes the detached list's area on its own, and TakePlace copies
 * the window's current place into the fields before saving.
 */
#include "ui/window/WindowState.h"

#include "settings/Registry.h"
#include "settings/StringTable.h"

namespace {

int OrDefault(int value, int fallback)
{
    // Only -1, the missing value, is replaced, so a stored 0 stays 0.
    return value == -1 ? fallback : value;
}

} // namespace

WindowState WindowState::Load(const Registry& root, bool readProcess)
{
    WindowState state;
    state.x = root.ReadInt(StringId::X);
    state.y = root.ReadInt(StringId::Y);
    state.width = OrDefault(root.ReadInt(StringId::Width), DefaultWidth);
    state.height = OrDefault(root.ReadInt(StringId::Height), DefaultHeight);
    if (readProcess) {
        // When not read, or never stored, files and folders are processed and subfolders are not.
        state.files = OrDefault(root.ReadInt(StringId::Files), 1);
        state.folders = OrDefault(root.ReadInt(StringId::Folders), 1);
        state.subfolders = OrDefault(root.ReadInt(StringId::Subfolders), 0);
    }
    state.lastDirectory = root.ReadString(StringId::LastDirectory);
    const int split = root.ReadInt(StringId::Split);
    // Any stored value other than 0 or missing means detached. Save writes 1 for it.
    state.listDetached = split != 0 && split != -1;
    // Each missing part reads as -1, so a list never stored has x -1 and is later put beside the
    // window.
    state.list = QRect(root.ReadInt(StringId::ListX), root.ReadInt(StringId::ListY),
                       root.ReadInt(StringId::ListWidth), root.ReadInt(StringId::ListHeight));
    state.font = root.ReadString(StringId::Font);
    return state;
}

void WindowState::Save(Registry& root) const
{
    root.WriteInt(StringId::X, x);
    root.WriteInt(StringId::Y, y);
    root.WriteInt(StringId::Width, width);
    root.WriteInt(StringId::Height, height);
    root.WriteInt(StringId::CategorySelection, categorySelection);
    root.WriteInt(StringId::Files, files);
    root.WriteInt(StringId::Folders, folders);
    root.WriteInt(StringId::Subfolders, subfolders);
    root.WriteString(StringId::LastDirectory, lastDirectory);
    root.WriteInt(StringId::Split, listDetached ? 1 : 0);
    // The list's area is written only while the list is detached.
    if (listDetached)
        SaveList(root);
}

void WindowState::SaveList(Registry& root) const
{
    root.WriteInt(StringId::ListX, list.x());
    root.WriteInt(StringId::ListY, list.y());
    root.WriteInt(StringId::ListWidth, list.width());
    root.WriteInt(StringId::ListHeight, list.height());
}

void WindowState::TakePlace(const QPoint& position, const QSize& size)
{
    x = position.x();
    y = position.y();
    width = size.width();
    height = size.height();
}
