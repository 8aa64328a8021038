/*
 * Holds the HTML manual of the file-list rename action as a literal and hands it to HelpPage under
 * one fixed file name, so PagePath and WritePage name the same file.
 */
#include "actions/sequence/ListFileManual.h"

#include "actions/framework/HelpPage.h"

namespace ListFileManual {

namespace {

// The page describes the format that NameList reads: comma or tab columns, an optional byte-order
// mark, any line end, blank lines skipped, and the first entry of a repeated old text wins. Keep
// it in step with that parser.
const char page[] = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Rename from file list - Nomora</title></head>
<body>
<h1>Rename from file list</h1>
<p>Renames items by looking their current name up in a text file of old and new names.</p>
<h2>The list file</h2>
<ul>
<li>UTF-8 text (*.txt or *.csv); a byte-order mark at the start is allowed.</li>
<li>One pair per line: the old text, then the new text, separated by a comma. When a name holds
a comma, separate the two columns of the whole file by a tab instead.</li>
<li>Windows, Unix and old Macintosh line ends all work; blank lines are skipped.</li>
<li>There is no quoting: spaces around a name belong to the name.</li>
<li>Old texts match exactly, upper and lower case included. When an old text appears twice, its
first line counts.</li>
</ul>
<p>What is matched is the part of the name that <b>Change:</b> selects: with "Entire file name"
write <code>a.jpg,b.jpg</code>; with "File name only" write <code>a,b</code>.</p>
<h2>The panel</h2>
<p><b>From File:</b> the path of the list; type it, choose it with <b>Browse ...</b> or drop the
file on the box. The list is read at once and the panel shows how many pairs it holds.
<b>Reload</b> reads the file again after you edited it; <b>Clear</b> empties the list.</p>
<p>Items whose name is not in the list keep their name.</p>
</body></html>
)";

} // namespace

QString PagePath()
{
    return HelpPage::Path(QStringLiteral("rename-from-file-list.html"));
}

int WritePage()
{
    // The name matches PagePath, so a page written here is the one PagePath points to; the bytes
    // are the page up to its terminating NUL.
    return HelpPage::Write(QStringLiteral("rename-from-file-list.html"), QByteArray(page));
}

} // namespace ListFileManual
