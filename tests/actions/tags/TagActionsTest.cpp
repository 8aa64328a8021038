/*
 * Runs the tag-based rename actions end to end on real files through the shared ExifToolBridge,
 * which the fixture starts before each test and stops after it. Test files are MP3s built from ID3
 * frames or small JPEGs tagged with exiftool. ActionRunner runs a named action with a settings
 * node over a folder and returns the names found afterwards, while its scripted interaction
 * records each question asked. Previews go through the panel: Load the node, CreateExecute, attach
 * the interaction, then Preview into a DescriptorList.
 */
#include "panels/framework/RenameDlg.h"
#include "cli/CommandLineRun.h"
#include "engine/Execute.h"
#include "metadata/ExifToolBridge.h"
#include "support/ActionRunner.h"
#include "support/MetadataFiles.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace MetadataFiles;

namespace {

// The program's bridge, as the window starts it.
class TagActionsTest : public ::testing::Test {
protected:
    // Start has to succeed here; tests that need the bridge stopped, or started on another
    // executable, call Stop first.
    void SetUp() override { ASSERT_TRUE(ExifToolBridge::Instance().Start(ExifToolBridge::LocateExecutable())); }
    void TearDown() override { ExifToolBridge::Instance().Stop(); }

    // TPE1 holds the artist and TIT2 the title; TRCK is left out when track is empty, so such a
    // file has no track number at all.
    QByteArray Mp3(const QString& artist, const QString& title, const QString& track)
    {
        std::vector<std::pair<QByteArray, QString>> frames{{"TPE1", artist}, {"TIT2", title}};
        if (!track.isEmpty())
            frames.emplace_back("TRCK", track);
        return Mp3WithFrames(frames);
    }

    TempTree tree;
    SettingsNodes nodes;
    ActionRunner runner;
};

} // namespace

TEST_F(TagActionsTest, MusicActionsRenameFromId3FramesAndLeaveOthersAlone)
{
    // kind is passed to NodeFor, values lists the settings stored on the node, and after lists the
    // expected names in any order.
    struct Row {
        const char* action;
        int kind;
        std::vector<Stored> values;
        QStringList after;
    } rows[] = {
        {"Rename music files using MP3/AAC tags", 1,
         {{"PreferredPattern", "<Artist> - <Song> (<0TrackNum> of <NumTracks>)"}, {"FallbackPattern1", "<Artist> - <Song>"}},
         {"Queen - Bicycle (03 of 12).mp3", "Queen - Mustapha.mp3", "notes.txt", "untagged.mp3"}},
        {"Add MP3/AAC tags to beginning", 1,
         {{"PreferredPattern", "<Artist> - "}},
         {"Queen - track01.mp3", "Queen - track02.mp3", "notes.txt", "untagged.mp3"}},
        {"Add MP3/AAC tags to end", 1,
         {{"PreferredPattern", "<Artist> - "}},
         {"notes.txt", "track01Queen - .mp3", "track02Queen - .mp3", "untagged.mp3"}},
        // The default patterns, as a fresh settings node has them.
        {"Rename music files using MP3/AAC tags", 1, {}, {"Queen - Mustapha.mp3", "Queen - Bicycle.mp3", "notes.txt", "untagged.mp3"}},
    };
    // Each row gets its own folder holding the same four files, since a run renames them in place.
    for (const Row& row : rows) {
        TempTree folder;
        folder.AddFile("track01.mp3", Mp3(QStringLiteral("Queen"), QStringLiteral("Bicycle"), QStringLiteral("3/12")));
        // Track "4" has no total, so in the first row this file fails the preferred pattern and
        // takes the fallback.
        folder.AddFile("track02.mp3", Mp3(QStringLiteral("Queen"), QStringLiteral("Mustapha"), QStringLiteral("4")));
        // notes.txt holds MP3 data, yet every row expects it to keep its name.
        folder.AddFile("notes.txt", Mp3(QStringLiteral("Queen"), QStringLiteral("Flac"), QString()));
        // A file with no frames fits no pattern and keeps its name.
        folder.AddFile("untagged.mp3", Mp3WithFrames({}));
        auto node = nodes.NodeFor(QString::fromUtf8(row.action), row.kind, row.values);
        // For the "to end" row the text goes before the extension, as in "track01Queen - .mp3".
        QStringList after = runner.Run(QString::fromUtf8(row.action), *node, folder.Root());
        QStringList expected = row.after;
        // Run's names are compared in sorted order, so each row may list its expectations in any
        // order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(after, expected) << row.action;
        // A real music run asks nothing, even for the files it leaves unchanged.
        EXPECT_TRUE(runner.interaction.Questions().empty());
    }
}

TEST_F(TagActionsTest, ImageActionsLeaveIncompleteItemsUnchangedAndWarnInThePreview)
{
    tree.AddFile("IMG_0001.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("IMG_0001.jpg"), {"-DateTimeOriginal=2021:07:04 00:05:09", "-Model=X100"});
    tree.AddFile("IMG_0002.jpg", SmallJpeg());
    // This file has a model but no shooting date, so the pattern below is incomplete for it.
    TagWithExiftool(tree.Path("IMG_0002.jpg"), {"-Model=X100"});
    tree.AddFile("scan.txt", "not read");

    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1,
                              {{"Pattern", "<ShootingDate4DigitYear>-<ShootingDate0Month> <ShootingDate_am_pm_noon_midnight> <CameraModel>_"}});
    // Only IMG_0001 is renamed; "00:05:09" gives "midnight", and the month stays zero-padded.
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to beginning"), *node, tree.Root()),
              (QStringList{"2021-07 midnight X100_IMG_0001.jpg", "IMG_0002.jpg", "scan.txt"}));
    // A real run passes over the incomplete item without a word.
    EXPECT_TRUE(runner.interaction.Questions().empty());

    // The preview warns once; the text file has no metadata and asks nothing.
    CRenameDlg* panel = runner.catalogue.FindActionByName(QStringLiteral("Add Tags to end"));
    auto endNode = nodes.NodeFor(QStringLiteral("Add Tags to end"), 1, {{"Pattern", "_<ShootingDate0Day>"}});
    // The panel loads its pattern from the node before the action is built from it.
    panel->Load(*endNode);
    auto action = panel->CreateExecute(1, 1, 0, 0);
    // Attached before Preview, so the incomplete warning lands in the scripted interaction.
    action->SetInteraction(&runner.interaction);
    DescriptorList list;
    action->Preview({tree.Path("2021-07 midnight X100_IMG_0001.jpg"), tree.Path("IMG_0002.jpg"), tree.Path("scan.txt")},
                    list, true);
    // One question for the one incomplete item; scan.txt adds none.
    ASSERT_EQ(runner.interaction.Questions().size(), 1u);
    EXPECT_EQ(runner.interaction.Questions()[0].kind, ScriptedInteraction::Kind::Incomplete);
    QStringList previewed;
    for (const auto& item : list)
        previewed << item->newName;
    // The incomplete item gets no proposed name.
    EXPECT_EQ(previewed, (QStringList{"2021-07 midnight X100_IMG_0001_04.jpg", "", "scan.txt"}));
}

// '/' cannot stand in a name: a value holding one gives '-' in its place.
TEST_F(TagActionsTest, ASlashInAValueBecomesAHyphen)
{
    tree.AddFile("IMG_0001.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("IMG_0001.jpg"), {"-ExposureTime=1/250"});
    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1, {{"Pattern", "<ExposureTime> "}});
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to beginning"), *node, tree.Root()), (QStringList{"1-250 IMG_0001.jpg"}));
    EXPECT_TRUE(runner.interaction.Questions().empty());
}

TEST_F(TagActionsTest, CommandLinePreviewOfAFolderOfTaggedJpegs)
{
    tree.AddFile("photos/IMG_0001.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("photos/IMG_0001.jpg"), {"-DateTimeOriginal=2019:05:06 07:08:09", "-Model=X100"});
    // A copy of the first file, so it keeps Model X100; only its date is rewritten.
    tree.AddFile("photos/IMG_0002.jpg", tree.Read("photos/IMG_0001.jpg"));
    TagWithExiftool(tree.Path("photos/IMG_0002.jpg"), {"-DateTimeOriginal=2020:12:31 23:59:58"});
    tree.AddFile("photos/notes.txt", "x");
    ExifToolBridge::Instance().Stop(); // the run starts and stops its own

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    CommandLineStreams io{out, err, nullptr, false};
    // The pattern is passed through --set under the AddTagsAtBeginning_Pattern key, and --preview
    // prints the table without renaming.
    const int status = RunCommandLine({"--action", "Add Tags to beginning", "--set",
                                       "AddTagsAtBeginning_Pattern=<ShootingDate4DigitYear><ShootingDate0Month><ShootingDate0Day>_",
                                       "--subfolders", "--folders=0", "--preview", "photos"},
                                      tree.Root(), io);
    // notes.txt gets an empty proposed name and the reason "type not read" in the last column.
    EXPECT_EQ(status, StatusDone) << errText.toStdString();
    // The last column is the value each name was made from, or why it stays.
    EXPECT_EQ(outText, QStringLiteral("IMG_0001.jpg\t20190506_IMG_0001.jpg\t20190506_\n"
                                      "IMG_0002.jpg\t20201231_IMG_0002.jpg\t20201231_\n"
                                      "notes.txt\t\ttype not read\n"));
    // The run leaves the bridge stopped, as the test found it.
    EXPECT_FALSE(ExifToolBridge::Instance().Started());
    EXPECT_TRUE(tree.Exists("photos/IMG_0001.jpg")); // a preview renames nothing
}

TEST_F(TagActionsTest, WithoutExiftoolNamesStayAndNothingHangs)
{
    tree.AddFile("IMG_0001.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("IMG_0001.jpg"), {"-Model=X100"});
    tree.AddFile("song.mp3", Mp3(QStringLiteral("Queen"), QStringLiteral("Bicycle"), QString()));
    // Stopped first and then started on a path with no executable, so Start returns false and both
    // actions run with no bridge.
    ExifToolBridge::Instance().Stop();
    EXPECT_FALSE(ExifToolBridge::Instance().Start(tree.Path("no/exiftool")));

    auto image = nodes.NodeFor(QStringLiteral("Add Tags to end"), 1, {{"Pattern", "_<CameraModel>"}});
    // Neither file is renamed, and the run returns even with nothing to read tags from.
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to end"), *image, tree.Root()), (QStringList{"IMG_0001.jpg", "song.mp3"}));
    auto music = nodes.NodeFor(QStringLiteral("Rename music files using MP3/AAC tags"), 1, {});
    EXPECT_EQ(runner.Run(QStringLiteral("Rename music files using MP3/AAC tags"), *music, tree.Root()),
              (QStringList{"IMG_0001.jpg", "song.mp3"}));
    EXPECT_TRUE(runner.interaction.Questions().empty()); // no metadata: no incomplete warning
}

TEST_F(TagActionsTest, AChildKilledDuringAQueryLeavesNamesUnchanged)
{
    tree.AddFile("run/IMG_0001.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("run/IMG_0001.jpg"), {"-Model=X100"});
    // Dies on its first request, every time it is started.
    tree.AddFile("exiftool", "#!/bin/sh\nhead -c 1 >/dev/null\nkill -9 $$\n");
    // Owner read, write and execute, so the bridge can launch the script.
    QFile::setPermissions(tree.Path("exiftool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExifToolBridge::Instance().Stop();
    // Start succeeds because the process launches; it dies only once the first query is written.
    ASSERT_TRUE(ExifToolBridge::Instance().Start(tree.Path("exiftool")));

    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1, {{"Pattern", "<CameraModel>_"}});
    // The run returns with the name unchanged and no question asked.
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to beginning"), *node, tree.Path("run")), (QStringList{"IMG_0001.jpg"}));
    EXPECT_TRUE(runner.interaction.Questions().empty());
}

// A misspelt placeholder is marked in the preview's row and renames nothing.
TEST_F(TagActionsTest, AnUnknownPlaceholderIsMarkedInThePreviewAndNamesStay)
{
    tree.AddFile("IMG_0001.jpg", SmallJpeg());
    tree.AddFile("track01.mp3", Mp3(QStringLiteral("Queen"), QStringLiteral("Bicycle"), QStringLiteral("3/12")));
    // mark is the text the preview puts in the row's first detail column.
    const struct {
        const char* action;
        std::vector<Stored> values;
        const char* file;
        const char* mark;
    } cases[] = {
        {"Add Tags to beginning", {{"Pattern", "<Year> <ImageWidth>_"}}, "IMG_0001.jpg", "<Year> is not a placeholder"},
        {"Rename music files using MP3/AAC tags",
         {{"PreferredPattern", "<Artist> - <Song>"}, {"FallbackPattern1", "<Artist> <Titel>"}},
         "track01.mp3", "<Titel> is not a placeholder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        auto node = nodes.NodeFor(QString::fromUtf8(c.action), 1, c.values);
        CRenameDlg* panel = runner.catalogue.FindActionByName(QString::fromUtf8(c.action));
        panel->Load(*node);
        auto action = panel->CreateExecute(1, 1, 0, 0);
        // The runner is shared across cases, so earlier questions are cleared before this preview.
        runner.interaction.ClearQuestions();
        action->SetInteraction(&runner.interaction);
        DescriptorList list;
        action->Preview({tree.Path(QString::fromUtf8(c.file))}, list, true);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->newName, QString::fromUtf8(c.file)); // the name stays
        EXPECT_TRUE(runner.interaction.Questions().empty()); // and no warning interrupts the typing
        ASSERT_NE(list[0]->DetailValue(0), nullptr);
        EXPECT_EQ(*list[0]->DetailValue(0), QString::fromUtf8(c.mark));
        // The real run renames neither file. In the music case the preferred pattern would fill,
        // but the misspelt <Titel> in the fallback keeps the name; in the image case <Year> is a
        // music placeholder, which image patterns do not know.
        EXPECT_EQ(runner.Run(QString::fromUtf8(c.action), *node, tree.Root()), (QStringList{"IMG_0001.jpg", "track01.mp3"}));
    }
}
