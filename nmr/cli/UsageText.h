/*
 * Holds Nmr's usage message as three string constants compiled into the program: the commands, the
 * options of --run and --action with the exit statuses, and a one-line pointer to --help. Each is
 * plain text with its own line breaks, so a caller prints one alone or several in a row. Options
 * and MoreHelp each begin with a line break so that either stands apart when printed right after
 * Commands.
 */
#pragma once

// Nmr's usage message, in one place for the host program (which prints the commands when its
// command line makes no sense) and for the command-line runs (Nmr --help prints it all).
namespace UsageText {

// Each command is followed by its description starting 35 characters into the line, and a
// description that runs on continues on lines indented by the same 35 spaces, so all descriptions
// share one column.
inline constexpr char Commands[] =
    "Usage:\n"
    "  Nmr [--] PATH...                 open the rename window on files and folders (after --\n"
    "                                   every argument is a path, even one like -x.txt)\n"
    "  Nmr -window [PATH...]            the same, with no paths an empty window\n"
    "  Nmr LISTFILE                     the same for a list file of the file manager\n"
    "  Nmr -file LISTFILE               the same, for a list file anywhere (kept, unless it is\n"
    "                                   one the file manager left in the temporary folder)\n"
    "  Nmr -droplet DROPLET             edit a droplet in the rename window\n"
    "  Nmr -droplet DROPLET -file LIST  run a droplet in the rename window on the listed items\n"
    "  Nmr --run DROPLET [options] [--] PATH...\n"
    "  Nmr --action \"DISPLAY NAME\" [--set VALUE_NAME=TEXT]... [options] [--] PATH...\n"
    "                                   rename without a window\n"
    "  Nmr --version                    print the version\n"
    "  Nmr --list-actions               print every action's display name and the value\n"
    "                                   names --set takes for it\n"
    "  Nmr --undo [N] [--no-undo]       take run N back, the newest (1) by default (an undo is\n"
    "                                   a run: undo again to take the undo back)\n"
    "  Nmr --undo --list                the runs that can be taken back, newest first: number,\n"
    "                                   time, items moved and folder, separated by tabs, and\n"
    "                                   \"interrupted\" for a run that left items under a\n"
    "                                   temporary name\n";

// The leading empty line separates this block from Commands when both are printed. Option
// descriptions start 29 characters into the line, and continuation lines are indented to match.
inline constexpr char Options[] =
    "\n"
    "Options of --run and --action:\n"
    "  --preview                  print each name, a tab and its new name; change nothing\n"
    "                             (a row the rename would stumble on gets one more column\n"
    "                             after the details: \"Same new name as NAME\", \"Exists\",\n"
    "                             \"Illegal name\" or \"Too long\")\n"
    "  --files=0|1                process files (default 1)\n"
    "  --folders=0|1              process folders (default 1)\n"
    "  --subfolders=0|1           process subfolders and their contents (default 0)\n"
    "  --on-duplicate=skip|number|stop\n"
    "                             when a new name is taken: skip the item (default), add a\n"
    "                             number, or stop renaming\n"
    "  --list-file=OUT            write the list of items to OUT instead of renaming; OUT\n"
    "                             must not be one of the items, nor exist unless --force\n"
    "  --force                    let --list-file replace an existing OUT\n"
    "  --yes                      accept every confirmation\n"
    "  --no-undo                  write no undo journal; without it a run whose journal\n"
    "                             cannot be written renames nothing\n"
    "  --                         every later argument is a path: put it before a glob,\n"
    "                             so that a file named like -x.txt is not taken as an option\n"
    "\n"
    "Exit status: 0 when every item was renamed (or previewed), 1 when any item was skipped or\n"
    "failed, 2 for bad usage, an unknown action or option, or an unreadable droplet.\n";

// A single line that sends the reader to --help, the output that also includes Options.
inline constexpr char MoreHelp[] = "\nNmr --help tells the options of --run and --action.\n";

} // namespace UsageText
