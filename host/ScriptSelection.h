#pragma once

#include <optional>
#include <string>
#include <vector>

// The selection of a Scripts-menu entry. Nautilus and Caja start a script through a desktop-entry
// command line, which expands % codes inside the names ("100% %F.txt" arrives as "100.txt"), so
// the arguments may name other files than the selected ones. The variable the file manager sets
// beside them (NAUTILUS_SCRIPT_SELECTED_FILE_PATHS, CAJA_...) holds each local path on a line:
// it is the selection when it holds exactly as many lines as there are arguments. Otherwise (a
// name with a line break, files that are not local, no variable) there is no trustworthy
// selection: nullopt.
std::optional<std::vector<std::string>> ScriptSelection(const char* selectedPaths, std::size_t argumentCount);

// The refusal shown when there is none.
inline constexpr char kScriptSelectionRefused[] =
    "The file manager did not pass the selected names intact (a name holding a line break, or items "
    "that are not on this computer), so nothing was handed to Nomora. Select the items without such "
    "names, or start Nmr with them from a terminal.";
