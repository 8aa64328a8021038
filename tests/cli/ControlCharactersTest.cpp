// Names and values that hold control characters, printed by Nmr on the terminal: each prints
// escaped (ESC as \x1B, a line break as \n), so that a file name can neither drive the terminal
// nor break the one line per item of --preview and of every problem.
#include "support/NmrProcess.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

// Each row runs Nmr once, checks its exit status and looks for one escaped line. Every row also
// requires that neither stream holds a raw control character and that the folder is left
// unchanged.
TEST(NmrControlCharacters, PreviewRowsErrorLinesAndUsageErrorsPrintThemEscaped)
{
    NmrProcess nmr;
    TempTree tree;
    // ESC starting a colour sequence, a line feed, BEL with CR, and the C1 byte 0x9B.
    const QString colour = QStringLiteral("red\x1b[31m.txt");
    const QString twoLines = QStringLiteral("two\nlines.txt");
    const QString bellAndReturn = QStringLiteral("bell\x07\r.txt");
    const QString c1 = QStringLiteral("csi") + QChar(0x9B) + QStringLiteral("2J.txt");
    for (const QString& name : {colour, twoLines, bellAndReturn, c1})
        tree.AddFile(name);
    // The droplet's third line is not a setting and carries ESC and BEL, so its "Illegal syntax"
    // error must print them escaped.
    tree.AddFile(QStringLiteral("title.dpt"), "product=A Nomora\nSZ.lastSelection=Convert to uppercase\n"
                                              "bad\x1b]0;owned\x07\n");
    // Error lines name items by absolute path, so root ends in a slash to build them.
    const QString root = tree.Root() + QLatin1Char('/');
    const QStringList addPrefix{QStringLiteral("--action"), QStringLiteral("Add text to beginning"), QStringLiteral("--set")};

    // In these rows, status is 0 for a preview, 1 when an item could not be renamed, and 2 for
    // usage and droplet errors.
    const struct {
        const char* label;
        QStringList args;
        bool toOut; // the line is on standard output, else standard error
        int status;
        QString line;
    } rows[] = {
        {"--preview, ESC in the old and the new name", addPrefix + QStringList{"AddAtBegin_add=new_", "--preview", "--", colour},
         true, 0, QStringLiteral("red\\x1B[31m.txt\tnew_red\\x1B[31m.txt")},
        // A line feed in a name printed the row as two lines.
        {"--preview, a line break stays in its row", addPrefix + QStringList{"AddAtBegin_add=new_", "--preview", "--", twoLines},
         true, 0, QStringLiteral("two\\nlines.txt\tnew_two\\nlines.txt")},
        {"--preview, BEL and CR", addPrefix + QStringList{"AddAtBegin_add=new_", "--preview", "--", bellAndReturn}, true, 0,
         QStringLiteral("bell\\x07\\r.txt\tnew_bell\\x07\\r.txt")},
        {"--preview, a C1 control character", addPrefix + QStringList{"AddAtBegin_add=new_", "--preview", "--", c1}, true, 0,
         QStringLiteral("csi\\x9B2J.txt\tnew_csi\\x9B2J.txt")},
        {"--preview, a value in the new name", addPrefix + QStringList{"AddAtBegin_add=\x1b[2J", "--preview", "--", colour},
         true, 0, QStringLiteral("red\\x1B[31m.txt\t\\x1B[2Jred\\x1B[31m.txt")},
        {"a problem naming the item", addPrefix + QStringList{"AddAtBegin_add=x/", "--", colour}, false, 1,
         root + QStringLiteral("red\\x1B[31m.txt -> x/red\\x1B[31m.txt: Bad file name")},
        {"a droplet's illegal line", {"--run", "title.dpt", "--", colour}, false, 2,
         QStringLiteral("Nmr: ") + root + QStringLiteral("title.dpt: Illegal syntax: bad\\x1B]0;owned\\x07")},
        {"a missing droplet's name", {"--run", "gone\x1b[8m.dpt", "--", colour}, false, 2,
         QStringLiteral("Nmr: ") + root + QStringLiteral("gone\\x1B[8m.dpt: No such file or directory")},
        {"a usage error quoting a value", {"--action", "Convert to uppercase", "--on-duplicate=\x1b[2J", "--", colour}, false,
         2, QStringLiteral("Nmr: --on-duplicate takes skip, number or stop, not \"\\x1B[2J\"")},
        {"an unknown action", {"--action", "Upper\rcase", "--", colour}, false, 2,
         QStringLiteral("Nmr: unknown action \"Upper\\rcase\"")},
        {"the host's unknown option", {"-\x1b[2J"}, false, 2, QStringLiteral("Nmr: unknown option \"-\\x1B[2J\"")},
        {"the host's missing path", {"--", "gone\x07"}, false, 2,
         QStringLiteral("Nmr: ") + root + QStringLiteral("gone\\x07: No such file or directory")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // Previews and every failing row must leave the folder exactly as it was.
        const QStringList before = tree.Tree();
        const Outcome outcome = nmr.RunPrintingCall(row.args, tree.Root());
        EXPECT_EQ(outcome.status, row.status) << outcome.err.toStdString();
        const QString& stream = row.toOut ? outcome.out : outcome.err;
        // Standard output must hold exactly the one preview row. Standard error may hold other
        // lines besides the expected one.
        if (row.toOut)
            EXPECT_EQ(Lines(stream), QStringList{row.line});
        else
            EXPECT_TRUE(Lines(stream).contains(row.line)) << stream.toStdString();
        // Nothing raw reaches the terminal, on either stream.
        for (const QString& text : {outcome.out, outcome.err})
            for (QChar c : text)
                EXPECT_FALSE(c.unicode() < 0x20 && c != u'\n' && c != u'\t') << "raw control character " << int(c.unicode());
        EXPECT_EQ(tree.Tree(), before);
    }
}
