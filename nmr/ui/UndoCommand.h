#pragma once

class QWidget;

// "Undo Last Renames": takes the last run (of the window or the command line) back and tells the
// user what came back and what stayed, with the reason for each item that stayed.
void UndoLastRenames(QWidget* parent);
