// Bad input and faults during a run: each is reported through the interaction and the run goes on.
#include "support/ScriptedInteraction.h"
#include "TestExecute.h"

#include "support/QtPrinters.h"
#include "support/TempTree.h"
#include "support/TreePaths.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Kind = ScriptedInteraction::Kind;

// Each row starts from a fresh tree so nothing moved in one row affects the next. The single
// question must be a MoveError of kind Illegal that carries the computed name unchanged, and the
// tree must match its listing from before the run.
TEST(Faults, InvalidNewNamesAskTheIllegalNameQuestionAndMoveNothing)
{
    // The NUL row builds its string with an explicit length of 3, so the embedded null character
    // stays in it instead of ending the text.
    struct Row {
        const char* label;
        QString newName;
    } rows[] = {
        {"empty", ""},
        {"dot", "."},
        {"dot dot", ".."},
        {"into a folder", "sub/a.txt"},
        {"to the parent", "../a.txt"},
        {"NUL", QString::fromUtf16(u"x\0y", 3)},
    };
    for (const Row& row : rows) {
        TempTree tree;
        tree.AddFile("a.txt", "A");
        tree.AddFolder("sub");
        // Comparing against this listing at the end proves nothing moved, including a.txt not
        // landing inside sub.
        const QStringList before = tree.Tree();
        ScriptedInteraction answers;
        CTestExecute action(MapName({{"a.txt", row.newName}}), {});
        action.SetInteraction(&answers);
        action.Execute({tree.Path("a.txt")});
        // ASSERT rather than EXPECT, so the [0] lookups below never index an empty list.
        ASSERT_EQ(answers.Questions().size(), 1u) << row.label;
        EXPECT_EQ(answers.Questions()[0].kind, Kind::MoveError) << row.label;
        EXPECT_EQ(answers.Questions()[0].moveError, MoveErrorKind::Illegal) << row.label;
        EXPECT_EQ(answers.Questions()[0].computedName, row.newName) << row.label;
        EXPECT_EQ(tree.Tree(), before) << row.label;
    }
}

TEST(Faults, IllegalNameFixedByTheUserIsRenamedAndRenameAllEndsConfirmation)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("b.txt");
    ScriptedInteraction answers;
    answers.Script(ChoiceRename);              // confirm a.txt as computed
    answers.Script(ChoiceRenameAll, "ok.txt"); // the illegal name, fixed
    // With confirm set, a.txt is first confirmed under its computed name x/y and only then meets
    // the illegal-name question. The two scripted answers cover both questions; a third question
    // would mean b.txt was still asked to confirm.
    CTestExecute action(MapName({{"a.txt", "x/y"}, {"b.txt", "B.txt"}}), {.confirm = 1});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"a.txt", "b.txt"}));
    // "Rename All" in the illegal-name question leaves b.txt without a confirmation.
    EXPECT_EQ(answers.Questions().size(), 2u);
    EXPECT_EQ(tree.Names(), (QStringList{"B.txt", "ok.txt"}));
}

TEST(Faults, NameTooLongAsksItsOwnQuestion)
{
    TempTree tree;
    tree.AddFile("a.txt");
    ScriptedInteraction answers;
    answers.Script(ChoiceRename, "short.txt");
    // Three hundred n characters as the name part go past the longest single name the file system
    // accepts. That is reported as TooLong, not Illegal, and the answered short.txt replaces the
    // whole name.
    CTestExecute action(MapPart({{"a", QString(300, u'n')}}), {});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("a.txt")});
    ASSERT_EQ(answers.Questions().size(), 1u);
    EXPECT_EQ(answers.Questions()[0].moveError, MoveErrorKind::TooLong);
    EXPECT_EQ(tree.Names(), QStringList{"short.txt"});
}

TEST(Faults, ItemThatVanishedBeforeItsMoveIsReportedAndTheRunGoesOn)
{
    TempTree tree;
    tree.AddFile("a.txt");
    tree.AddFile("b.txt");
    tree.AddFile("c.txt");
    const QString doomed = tree.Path("b.txt");
    // Another program deletes b.txt while a.txt is being handled.
    CTestExecute action([&](CFileDescriptor& result) {
        if (result.name == u"a.txt")
            QFile::remove(doomed);
        result.SetPart(result.part.toUpper());
    }, {});
    ScriptedInteraction answers;
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"a.txt", "b.txt", "c.txt"}));
    // Exactly one report is expected: ENOENT for b.txt with the rename title and message, while
    // a.txt and c.txt still get upper-case parts.
    ASSERT_EQ(answers.Questions().size(), 1u);
    const auto& report = answers.Questions()[0];
    EXPECT_EQ(report.kind, Kind::OsError);
    EXPECT_EQ(report.path, doomed);
    EXPECT_EQ(report.code, ENOENT);
    EXPECT_EQ(report.title, "Cannot rename");
    EXPECT_EQ(report.message, "The file cannot be renamed.");
    EXPECT_EQ(tree.Names(), (QStringList{"A.txt", "C.txt"}));
}

TEST(Faults, MissingPathIsReportedAtCollectionAndAgainAtItsMove)
{
    TempTree tree;
    tree.AddFile("a.txt");
    ScriptedInteraction answers;
    CTestExecute action(UppercasePart(), {});
    action.SetInteraction(&answers);
    // gone.txt is missing from the start, so it is reported twice: first when the listed paths are
    // examined (access title), then when its move is tried (rename title).
    action.Execute(Paths(tree, {"gone.txt", "a.txt"}));
    ASSERT_EQ(answers.Questions().size(), 2u);
    EXPECT_EQ(answers.Questions()[0].title, "Cannot access");
    EXPECT_EQ(answers.Questions()[0].message, "The file cannot be accessed.");
    EXPECT_EQ(answers.Questions()[0].code, ENOENT);
    EXPECT_EQ(answers.Questions()[1].title, "Cannot rename");
    EXPECT_EQ(tree.Names(), QStringList{"A.txt"});
}

TEST(Faults, SkipAllWhileCollectingEndsOnlyTheCollection)
{
    TempTree tree;
    tree.AddFile("a.txt");
    ScriptedInteraction answers;
    // SkipAll on the first access report stops the remaining access reports during collection
    // only. Both missing items still reach the move step, and each failure there is still
    // reported.
    answers.Script(ChoiceSkipAll); // the access report for gone1
    CTestExecute action(UppercasePart(), {});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"gone1.txt", "gone2.txt", "a.txt"}));
    // gone2 is not examined, yet the items are still renamed (and the missing ones fail).
    QStringList asked;
    for (const auto& question : answers.Questions())
        asked << question.title + u' ' + QFileInfo(question.path).fileName();
    EXPECT_EQ(asked, (QStringList{"Cannot access gone1.txt", "Cannot rename gone1.txt", "Cannot rename gone2.txt"}));
    EXPECT_EQ(tree.Names(), QStringList{"A.txt"});
}

TEST(Faults, FolderThatCannotBeEnteredIsReportedAndTheRunGoesOn)
{
    // Root may enter any folder, so the access error comes from a path longer than the system
    // accepts: the folder exists but cannot be opened by its path. (Below "top" the collection
    // reaches it, folder by folder; named on its own it cannot be.)
    TempTree tree;
    tree.AddFile("top/first.txt");
    // 22 levels of 200-byte segments make a path of over 4400 bytes below top. That is more than
    // the 4096-byte PATH_MAX of Linux, so it can only be built through mkdirat and openat relative
    // to an open folder.
    const QString segment(200, u'd');
    // dir always holds the deepest folder made so far. Each level opens the child before closing
    // its parent, so descriptors do not pile up.
    int dir = open(QFile::encodeName(tree.Path("top")).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    for (int level = 0; level < 22; ++level) {
        ASSERT_EQ(mkdirat(dir, QFile::encodeName(segment).constData(), 0755), 0);
        const int next = openat(dir, QFile::encodeName(segment).constData(), O_RDONLY | O_DIRECTORY);
        close(dir);
        ASSERT_GE(next, 0);
        dir = next;
    }
    close(dir);
    tree.AddFile("z.txt");
    // The same deep path is built as text so it can also be listed directly, where looking it up
    // fails with ENAMETOOLONG.
    QString deepest = tree.Path("top");
    for (int level = 0; level < 22; ++level)
        deepest += u'/' + segment;

    ScriptedInteraction answers;
    CTestExecute action(MapPart({{"first", "FIRST"}, {"z", "Z"}}), {.subfolders = 1});
    action.SetInteraction(&answers);
    action.Execute(Paths(tree, {"top", "z.txt"}) << deepest);
    // At least one report is required, and every report must be an access error with ENAMETOOLONG,
    // while the shallow first.txt and z.txt are still renamed.
    ASSERT_FALSE(answers.Questions().empty());
    for (const auto& question : answers.Questions()) {
        EXPECT_EQ(question.kind, Kind::OsError);
        EXPECT_EQ(question.title, "Cannot access");
        EXPECT_EQ(question.code, ENAMETOOLONG);
    }
    EXPECT_TRUE(tree.Exists("top/FIRST.txt"));
    EXPECT_TRUE(tree.Exists("Z.txt"));
}

TEST(Faults, LinkToAnAncestorIsRenamedButNeverEntered)
{
    TempTree tree;
    tree.AddFile("top/a.txt");
    // loop points at the tree root, above top, and self points at top itself; entering either
    // would lead back into folders already being walked.
    tree.AddLink("top/loop", "..");
    tree.AddLink("top/self", ".");
    ScriptedInteraction answers;
    CTestExecute action(UppercasePart(), {.subfolders = 1, .kind = EntireName});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("top")});
    EXPECT_TRUE(answers.Questions().empty());
    // A trailing @ marks a link in Tree(). Under EntireName the links are renamed like any other
    // entry, and with no questions asked nothing behind them was walked.
    EXPECT_EQ(tree.Tree(), (QStringList{"TOP/", "TOP/A.TXT", "TOP/LOOP@", "TOP/SELF@"}));
    // symLinkTarget resolves the relative target, so this checks that TOP/LOOP still reaches the
    // tree root after its folder was renamed.
    EXPECT_EQ(QFile::symLinkTarget(tree.Path("TOP/LOOP")), QFileInfo(tree.Root()).canonicalFilePath());
}

TEST(Faults, NameThatIsNotUtf8IsRenamedByItsBytesAndItsLookalikeByItsOwn)
{
    TempTree tree;
    tree.AddFolder("f");
    const QByteArray folder = QFile::encodeName(tree.Path("f"));
    // The name is created through raw bytes because 0xff can never appear in valid UTF-8, so it
    // cannot pass through a QString path.
    const int fd = open((folder + "/bad\xff.txt").constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "bytes", 5), 5);
    close(fd);
    // What the bad name once decoded to: a valid name of its own, another file.
    const QString lookalike = QString::fromUtf8("bad\xef\xbf\xbd.txt");
    tree.AddFile("f/" + lookalike, "lookalike");

    ScriptedInteraction answers;
    // The map is keyed on the look-alike's part only, so the 0xff file must not be renamed by it.
    CTestExecute action(MapPart({{QString::fromUtf8("bad\xef\xbf\xbd"), "renamed"}}), {.subfolders = 1});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("f")});
    EXPECT_TRUE(answers.Questions().empty());
    struct stat info {};
    EXPECT_EQ(lstat((folder + "/bad\xff.txt").constData(), &info), 0) << "the map names only the look-alike";
    EXPECT_EQ(tree.Read("f/renamed.txt"), "lookalike");

    // A second run over the same folder: the X_ names below show what PrefixPart produces for each
    // of the two files and for f itself.
    CTestExecute prefix(PrefixPart(), {.subfolders = 1});
    prefix.SetInteraction(&answers);
    prefix.Execute({tree.Path("f")});
    EXPECT_TRUE(answers.Questions().empty());
    // The listed folder is renamed as well, last.
    const int renamed = open((QFile::encodeName(tree.Path("X_f")) + "/X_bad\xff.txt").constData(), O_RDONLY);
    ASSERT_GE(renamed, 0) << "renamed with its byte kept";
    // The buffer is zeroed and larger than the five bytes read, so the text stays null-terminated
    // for EXPECT_STREQ.
    char content[8] = {};
    EXPECT_EQ(read(renamed, content, sizeof content), 5);
    EXPECT_STREQ(content, "bytes");
    close(renamed);
    EXPECT_EQ(tree.Read("X_f/X_renamed.txt"), "lookalike");
}

TEST(Faults, FolderWhoseNameIsNotUtf8IsEnteredAndRenamed)
{
    TempTree tree;
    tree.AddFolder("f");
    // 0xfe is likewise never valid UTF-8, so the folder is made with mkdir on raw bytes.
    const QByteArray bad = QFile::encodeName(tree.Path("f")) + "/dir\xfe";
    ASSERT_EQ(mkdir(bad.constData(), 0755), 0);
    const int fd = open((bad + "/inner.txt").constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    close(fd);
    ScriptedInteraction answers;
    CTestExecute action(PrefixPart(), {.subfolders = 1});
    action.SetInteraction(&answers);
    action.Execute({tree.Path("f")});
    EXPECT_TRUE(answers.Questions().empty());
    struct stat info {};
    // One lstat on raw bytes shows that the file inside was reached and that both it and its
    // folder got the prefix.
    EXPECT_EQ(lstat((QFile::encodeName(tree.Path("X_f")) + "/X_dir\xfe/X_inner.txt").constData(), &info), 0);
}

TEST(Faults, AFolderSwappedForALinkWhileTheRunWaitsMovesNothingOutsideTheTree)
{
    // Someone who can write inside the tree swaps a listed folder for a link to a folder elsewhere
    // while a confirmation waits; the files there have the same names as the listed ones.
    struct Row {
        const char* label;
        QString swapped; // the listed folder that becomes a link
    } rows[] = {
        {"the folder of the files", "top/sub"},
        {"a folder above them", "top"},
    };
    for (const Row& row : rows) {
        TempTree tree;
        TempTree elsewhere;
        for (const char* name : {"sub/a.txt", "sub/b.txt", "a.txt"}) {
            tree.AddFile(QStringLiteral("top/") + name, "listed");
            elsewhere.AddFile(name, "not yours");
        }
        const QStringList outside = elsewhere.Tree();
        // The first answer is RenameAll, so only one confirmation is asked. The swap is hooked to
        // that moment, after listing and before any move.
        ScriptedInteraction answers({ChoiceRenameAll, QString()});
        bool swapped = false;
        answers.onQuestion = [&](const ScriptedInteraction::Question& question) {
            if (swapped || question.kind != Kind::Confirm)
                return;
            swapped = true;
            // For top the link points at the other tree's root, for top/sub at its sub folder. In
            // both rows the same relative names exist behind the link.
            const QString target = row.swapped == QLatin1String("top") ? elsewhere.Root() : elsewhere.Path("sub");
            // The real folder is kept under a .kept name rather than deleted, and the link takes
            // over its old path.
            ASSERT_TRUE(QFile::rename(tree.Path(row.swapped), tree.Path(row.swapped + QStringLiteral(".kept"))));
            ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(tree.Path(row.swapped)).constData()), 0);
        };
        CTestExecute action(UppercasePart(), {.subfolders = 1, .confirm = 1, .kind = EntireName});
        action.SetInteraction(&answers);
        action.Execute(Paths(tree, {"top"}));

        ASSERT_TRUE(swapped) << row.label;
        // The other tree's listing and every file's content must be unchanged, showing nothing was
        // moved or written through the link.
        EXPECT_EQ(elsewhere.Tree(), outside) << row.label;
        for (const QString& name : elsewhere.Tree())
            if (!name.endsWith(u'/'))
                EXPECT_EQ(elsewhere.Read(name), "not yours") << row.label << ": " << name.toStdString();
        QStringList reported;
        for (const auto& question : answers.Questions())
            if (question.kind == Kind::OsError)
                reported << question.path.mid(tree.Root().size() + 1) + QStringLiteral(": ") + question.message;
        EXPECT_TRUE(reported.contains(QStringLiteral("top/sub/a.txt: ") + ChangedSinceListedText()))
            << row.label << ": " << reported.join(u'\n').toStdString();
    }
}
