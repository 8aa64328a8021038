#pragma once

class QWidget;

// "Undo Last Renames": takes a run (of the window or the command line) back, the last one or, with
// several kept, the one the user chooses, and tells what came back and what stayed, with the
// reason for each item that stayed.
void UndoLastRenames(QWidget* parent);
