// Confirmations asked on a terminal: the run is driven in-process with typed answers.
#include "cli/CommandLineRun.h"
#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"

#include <QBuffer>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Holds what an in-process run returns: the exit status and everything written to the error
// stream. -1 stands for a run not yet made.
struct TerminalRun {
    int status = -1;
    QString err;
};

TerminalRun RunWithTyping(const QStringList& args, const QString& typed, const QString& folder)
{
    // The typed answers sit in a read-only buffer. Once its end is reached, input is over, which
    // the "end of input" case relies on.
    QByteArray input = typed.toUtf8();
    QBuffer inputDevice(&input);
    inputDevice.open(QIODevice::ReadOnly);
    QString out, err;
    QTextStream outStream(&out), errStream(&err), inStream(&inputDevice);
    // Standard output is collected but never returned. Prompts and names are checked on the error
    // stream only.
    CommandLineStreams io{outStream, errStream, &inStream, false};
    TerminalRun run;
    run.status = RunCommandLine(args, folder, io);
    // QTextStream buffers what it writes, so err holds the whole text only after this flush.
    errStream.flush();
    run.err = err;
    return run;
}

} // namespace

TEST(TerminalConfirmation, AnswersTakeTheChoicesOfTheConfirmationDialog)
{
    const struct {
        const char* label;
        bool yes;
        QString typed;
        QStringList names;
        int status;
        int prompts;
    } cases[] = {
        {"rename, skip, rename (Enter is the default: Rename)", false, "r\ns\n\n", {"A.txt", "C.txt", "b.txt"}, 1, 3},
        {"rename all asks once", false, "a\n", {"A.txt", "B.txt", "C.txt"}, 0, 1},
        {"skip all renames nothing more", false, "r\nl\n", {"A.txt", "b.txt", "c.txt"}, 1, 2},
        {"edit the new name, then rename", false, "e\nfirst.txt\nr\na\n", {"B.txt", "C.txt", "first.txt"}, 0, 3},
        {"an unknown answer asks again", false, "x\nA\n", {"A.txt", "B.txt", "C.txt"}, 0, 2},
        {"end of input skips like Escape", false, "", {"a.txt", "b.txt", "c.txt"}, 1, 3},
        {"--yes asks nothing", true, "", {"A.txt", "B.txt", "C.txt"}, 0, 0},
    };
    // Traced: "r\ns\n\n" renames a, keeps b and takes the Enter default for c, so the skip makes
    // the status 1. "e\nfirst.txt\nr\na\n" edits a's name, asks again for the same item, renames
    // it and then renames the rest: three prompts. "x\nA\n" repeats the prompt and shows that
    // letters match in either case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TemporaryConfigHome home;
        TempTree tree;
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            tree.AddFile(QString::fromLatin1(name));
        QStringList args{QStringLiteral("--action"), QStringLiteral("Convert to uppercase"),
                         QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
        // With --yes no question is asked, so the run needs no input and prints no prompt.
        if (c.yes)
            args << QStringLiteral("--yes");
        // The tree's root is the working folder, so the bare names in args are found inside it.
        const TerminalRun run = RunWithTyping(args, c.typed, tree.Root());
        EXPECT_EQ(tree.Names(), c.names);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // Counting the exact question text gives how many times the user was asked, whatever else
        // is printed.
        EXPECT_EQ(run.err.count(QStringLiteral("[R]ename, Rename [a]ll, [s]kip, Skip a[l]l, [e]dit the new name? ")),
                  c.prompts)
            << run.err.toStdString();
    }
}

TEST(TerminalConfirmation, ThePromptNamesTheItem)
{
    TemporaryConfigHome home;
    TempTree tree;
    tree.AddFile(QStringLiteral("photo.jpg"));
    const TerminalRun run = RunWithTyping({QStringLiteral("--action"), QStringLiteral("Convert to uppercase"),
                                           tree.Path(QStringLiteral("photo.jpg"))},
                                          QStringLiteral("s\n"), tree.Root());
    // The old name is shown as the full path and the new name alone, both before the question.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Old name: ") + tree.Path(QStringLiteral("photo.jpg")) +
                                   QStringLiteral("\nNew name: PHOTO.jpg\n")))
        << run.err.toStdString();
}

TEST(TerminalConfirmation, ThePromptPrintsControlCharactersOfTheNamesEscaped)
{
    // The old and new names went to the terminal raw: a name could clear the screen or hide itself.
    TemporaryConfigHome home;
    TempTree tree;
    // The name and the added text both hold control characters, so the old and the new names each
    // carry some.
    tree.AddFile(QStringLiteral("photo\x1b[2J\r.jpg"));
    const TerminalRun run = RunWithTyping({QStringLiteral("--action"), QStringLiteral("Add text to beginning"),
                                           QStringLiteral("--set"), QStringLiteral("AddAtBegin_add=\x07"),
                                           tree.Path(QStringLiteral("photo\x1b[2J\r.jpg"))},
                                          QStringLiteral("e\nnew\x1b.jpg\ns\n"), tree.Root());
    // Each control character is printed as \x with two upper-case hex digits, except a carriage
    // return, which shows as \r. After an edit, the computed name and the typed name are both
    // shown escaped before the question comes back.
    EXPECT_EQ(run.err, QStringLiteral("Old name: ") + tree.Path(QStringLiteral("photo\\x1B[2J\\r.jpg")) +
                           QStringLiteral("\nNew name: \\x07photo\\x1B[2J\\r.jpg\n"
                                          "[R]ename, Rename [a]ll, [s]kip, Skip a[l]l, [e]dit the new name? New name: ") +
                           QStringLiteral("Old name: ") + tree.Path(QStringLiteral("photo\\x1B[2J\\r.jpg")) +
                           QStringLiteral("\nComputed: \\x07photo\\x1B[2J\\r.jpg\nNew name: new\\x1B.jpg\n"
                                          "[R]ename, Rename [a]ll, [s]kip, Skip a[l]l, [e]dit the new name? "));
    // The final s skips the item, so the file keeps its raw name. The escaping applies only to
    // what is printed.
    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("photo\x1b[2J\r.jpg")});
}
