#pragma once

class Registry;

// What every panel hands to its algorithm object besides the action's own parameters: the
// "Process:" flags and "confirm" of the main window, the "Change:" choice, the settings node.
struct ExecuteOptions {
    int processFiles = 1;
    int processFolders = 1;
    int processSubfolders = 0;
    int confirm = 0;
    int renameKind = 1;
    Registry* settings = nullptr;
};
