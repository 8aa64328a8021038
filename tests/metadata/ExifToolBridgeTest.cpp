/*
 * Checks ExifToolBridge against the real exiftool and against shell scripts named in its place. It
 * covers what is written to the pipe, which paths are sent at all, how replies are parsed and
 * cached, how a batch compares with single queries, and how failed starts, killed, garbled or
 * silent children and Stop end a query. The scripts live in a TempTree and either hand their
 * arguments and input on to the real tool or inject a fault. Several scripts append their process
 * id to a file, so a test can check with kill(pid, 0) which processes are still there. Two tests
 * rerun this binary as a child process to see what becomes of the children when the program dies.
 */
#include "metadata/ExifToolBridge.h"
#include "metadata/ExifToolConversation.h"
#include "support/MetadataFiles.h"
#include "support/RunProgram.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimeZone>
#include <csignal>
#include <future>
#include <gtest/gtest.h>

using namespace MetadataFiles;

namespace {

// Asks the bridge itself where the tool is, so these tests use the same exiftool the program
// would.
QString RealExiftool()
{
    return ExifToolBridge::LocateExecutable();
}

// A stand-in for exiftool: a shell script; faults are injected through it, the real tool does
// the work where the script hands over to it.
QString StandIn(TempTree& tree, const QString& name, const QByteArray& body)
{
    // The shebang is put in front of the body, so the file runs under /bin/sh once it is
    // executable.
    tree.AddFile(name, "#!/bin/sh\n" + body);
    // Read, write and execute for the owner only; without the execute bit Start fails, as the
    // not-executable case below expects.
    QFile::setPermissions(tree.Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return tree.Path(name);
}

// A stand-in that adds its process id to pidFile, then becomes command (the real exiftool, or a
// child that never answers).
QString RecordingPid(TempTree& tree, const QString& name, const QByteArray& pidFile, const QByteArray& command)
{
    // $$ is the shell's own pid, and exec replaces the shell while keeping that pid, so the number
    // written is the process the bridge really talks to. >> appends, so several children can share
    // one file, one line each.
    return StandIn(tree, name, "echo $$ >> '" + pidFile + "'\nexec " + command + "\n");
}

QByteArray RealExiftoolCommand()
{
    // The quoted path of the real tool followed by "$@", so a script that ends in exec of this
    // passes the bridge's arguments on unchanged.
    return "'" + QFile::encodeName(RealExiftool()) + "' \"$@\"";
}

bool ProcessExists(const QByteArray& pidText)
{
    // toInt gives 0 for text that is no number, such as an empty or missing file.
    const pid_t pid = pidText.trimmed().toInt();
    // Only positive pids reach kill, since 0 or a negative pid would address a process group;
    // signal 0 sends nothing and only reports whether the process exists.
    return pid > 0 && ::kill(pid, 0) == 0;
}

// The process ids RecordingPid wrote to tree's "pids", once count of them are there (10 s at most).
QList<QByteArray> RecordedPids(const TempTree& tree, int count)
{
    // Polls every 20 ms until the file has count lines or 10 s have passed; the list is returned
    // either way, so callers check its size themselves.
    QElapsedTimer clock;
    clock.start();
    while (tree.Read("pids").trimmed().split('\n').size() < count && clock.elapsed() < 10000)
        QThread::msleep(20);
    // The file is read again after the wait, so the lines that were there at the moment the loop
    // ended are the ones returned.
    return tree.Read("pids").trimmed().split('\n');
}

std::map<QByteArray, QByteArray> Values(const TagList* list, const QByteArray& group)
{
    // A null list becomes an empty map, so a failed query shows up as a missing key rather than as
    // a null dereference.
    return list ? list->GroupValues(group) : std::map<QByteArray, QByteArray>();
}

} // namespace

TEST(ExifToolBridgeTest, ReadsTheTagsOfARealJpegAndAsksOncePerPath)
{
    TempTree tree;
    tree.AddFile("IMG_0001.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("IMG_0001.jpg"),
                    {"-DateTimeOriginal=2019:05:06 07:08:09", "-ModifyDate=2020:01:01 10:00:00", "-Model=X100",
                     "-Make=Fujifilm"});
    // The file is tagged before the bridge starts; the date digits are then expected back as
    // seconds, counted as if they were UTC.
    ExifToolBridge bridge;
    ASSERT_TRUE(bridge.Start(RealExiftool()));

    // The list belongs to the bridge; the second query below is compared by address, so the cache
    // must hand back the very same object.
    const TagList* tags = bridge.QueryFile(tree.Path("IMG_0001.jpg"));
    ASSERT_NE(tags, nullptr);
    const auto exif = tags->GroupValues("EXIF");
    EXPECT_EQ(exif.at("Camera Model Name"), "X100");
    EXPECT_EQ(exif.at("Make"), "Fujifilm");
    EXPECT_EQ(tags->PictureTakenDate(), QDateTime(QDate(2019, 5, 6), QTime(7, 8, 9), Qt::UTC).toSecsSinceEpoch());
    // One query, one request.
    EXPECT_EQ(bridge.RequestsSent(), 1);

    // Same path again: same pointer, and the request count stays at 1.
    EXPECT_EQ(bridge.QueryFile(tree.Path("IMG_0001.jpg")), tags);
    EXPECT_EQ(bridge.RequestsSent(), 1);
}

TEST(ExifToolBridgeTest, WritesTheExactRequestLinesToThePipe)
{
    TempTree tree;
    tree.AddFile("a b.jpg", SmallJpeg());
    const QString log = tree.Path("stdin.log");
    // tee copies every byte the bridge writes to standard input into stdin.log before the real
    // tool reads it, so the log holds exactly the request lines.
    const QString script = StandIn(tree, "exiftool", "tee '" + QFile::encodeName(log) + "' | exec '" +
                                                         QFile::encodeName(RealExiftool()) + "' \"$@\"\n");
    ExifToolBridge bridge;
    // One child, so every request goes through this one script and lands in one log.
    bridge.SetChildren(1);
    ASSERT_TRUE(bridge.Start(script));
    ASSERT_NE(bridge.QueryFile(tree.Path("a b.jpg")), nullptr);
    ASSERT_NE(bridge.QueryFile(tree.Path("a b.jpg")), nullptr);
    bridge.Stop();

    const QByteArray path = QFile::encodeName(tree.Path("a b.jpg"));
    // One request for two queries: each argument on a line of its own ending in CRLF, the path
    // with its space unquoted, then -execute1; Stop ends with -stay_open False.
    EXPECT_EQ(tree.Read("stdin.log"), "-fast\r\n-G\r\n-t\r\n-m\r\n" + path + "\r\n-execute1\r\n"
                                      "-stay_open\r\nFalse\r\n");
}

// Each of these names holds real JPEG bytes, so only the name decides: no extension, an extension
// on a folder only, .txt after .jpg, .pdf or a trailing tilde gives nullptr.
TEST(ExifToolBridgeTest, OnlyTheReadableTypesReachTheTool)
{
    TempTree tree;
    ExifToolBridge bridge;
    ASSERT_TRUE(bridge.Start(RealExiftool()));
    for (const char* name : {"a.txt", "readme", "dir.old/readme", "a.jpg.txt", "a.pdf", "a.jpg~"}) {
        tree.AddFile(name, SmallJpeg());
        EXPECT_EQ(bridge.QueryFile(tree.Path(name)), nullptr) << name;
    }
    // A path holding a line break would be read as two arguments.
    tree.AddFile("line\nbreak.jpg", SmallJpeg());
    EXPECT_EQ(bridge.QueryFile(tree.Path("line\nbreak.jpg")), nullptr);
    // No request was counted, so the refusals happen before anything is written to the pipe.
    EXPECT_EQ(bridge.RequestsSent(), 0);

    // Names keep their case on this system: the extension alone is compared in lower case.
    for (const char* name : {"UPPER.JPG", "song.Mp3", "clip.m4a", "raw.NEF", "scan.tiff", "a.JPEG", "a.png", "a.flac"}) {
        // The content is no media file, yet each query is non-null: non-null means the tool was
        // asked, not that it found tags.
        tree.AddFile(name, "not really");
        EXPECT_NE(bridge.QueryFile(tree.Path(name)), nullptr) << name;
    }
}

// Two failures that both give a list: a path with no file gets one with no entries, and a file
// that is no picture gets one without an EXIF group.
TEST(ExifToolBridgeTest, AFileTheToolCannotReadHasAnEmptyList)
{
    TempTree tree;
    tree.AddFile("broken.jpg", "this is no picture");
    ExifToolBridge bridge;
    ASSERT_TRUE(bridge.Start(RealExiftool()));
    const TagList* missing = bridge.QueryFile(tree.Path("gone.jpg"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->entries.empty());
    const TagList* broken = bridge.QueryFile(tree.Path("broken.jpg"));
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->GroupValues("EXIF").empty());
}

TEST(ExifToolBridgeTest, ReadsId3FramesWrittenByHand)
{
    TempTree tree;
    // ID3 frames written byte by byte, with padding around the artist and slash-separated track
    // and part numbers.
    tree.AddFile("track01.mp3", Mp3WithFrames({{"TPE1", " the beatles "}, {"TIT2", "Bicycle"},
                                               {"TRCK", "3/12"}, {"TALB", "Jazz"}, {"TPOS", "1/2"},
                                               {"COMM", "x"}}));
    ExifToolBridge bridge;
    ASSERT_TRUE(bridge.Start(RealExiftool()));
    // Keys are exiftool's tag descriptions, so TPOS is read back as Part Of Set.
    const auto id3 = Values(bridge.QueryFile(tree.Path("track01.mp3")), "ID3");
    // exiftool drops trailing white space; the leading space stays.
    EXPECT_EQ(id3.at("Artist"), " the beatles");
    EXPECT_EQ(id3.at("Title"), "Bicycle");
    EXPECT_EQ(id3.at("Track"), "3/12");
    EXPECT_EQ(id3.at("Album"), "Jazz");
    EXPECT_EQ(id3.at("Part Of Set"), "1/2");
}

TEST(ExifToolBridgeTest, NonAsciiTextCrossesAsUtf8)
{
    TempTree tree;
    tree.AddFile("c.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("c.jpg"), {"-Artist=Zoë and Łukasz", "-Model=Ünïcode"});
    ExifToolBridge bridge;
    ASSERT_TRUE(bridge.Start(RealExiftool()));
    const auto exif = Values(bridge.QueryFile(tree.Path("c.jpg")), "EXIF");
    // The values arrive as bytes and are decoded here, so any other encoding would make these
    // comparisons fail.
    EXPECT_EQ(QString::fromUtf8(exif.at("Camera Model Name")), QStringLiteral("Ünïcode"));
    EXPECT_EQ(QString::fromUtf8(exif.at("Artist")), QStringLiteral("Zoë and Łukasz"));
}

// 150 copies of one tagged file under names with a space, plus a missing file at the front and a
// .txt at the end.
TEST(ExifToolBridgeTest, PrefetchGivesTheSameListsWithFewRequests)
{
    TempTree tree;
    tree.AddFile("template.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("template.jpg"), {"-DateTimeOriginal=2019:05:06 07:08:09", "-Model=X100"});
    QStringList paths;
    for (int i = 0; i < 150; ++i) {
        // Four digits padded with zeros: IMG 0000.jpg to IMG 0149.jpg.
        const QString name = QStringLiteral("IMG %1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        tree.AddFile(name, tree.Read("template.jpg"));
        paths << tree.Path(name);
    }
    // A file exiftool cannot find gets no section in a batch reply.
    paths.prepend(tree.Path("gone.jpg"));
    // notes.txt is a type that is never sent, so both bridges must give null for it.
    paths << tree.Path("notes.txt");

    // The batch bridge reads everything with Prefetch; the single bridge below asks one path at a
    // time, and the two results are compared.
    ExifToolBridge batch;
    ASSERT_TRUE(batch.Start(RealExiftool()));
    batch.Prefetch(paths);
    const int batchRequests = batch.RequestsSent();
    // Prefetch is expected to fit the 152 paths into at most four requests.
    EXPECT_LE(batchRequests, 4);

    ExifToolBridge single;
    ASSERT_TRUE(single.Start(RealExiftool()));
    for (const QString& path : paths) {
        const TagList* expected = single.QueryFile(path);
        const TagList* prefetched = batch.QueryFile(path);
        // Both null, or both not.
        ASSERT_EQ(expected == nullptr, prefetched == nullptr) << path.toStdString();
        if (!expected)
            continue;
        // Same count and the same order of entries, so the batch reply must be split per file with
        // the tags kept in the tool's order.
        ASSERT_EQ(expected->entries.size(), prefetched->entries.size()) << path.toStdString();
        for (std::size_t i = 0; i < expected->entries.size(); ++i) {
            EXPECT_EQ(expected->entries[i]->tag, prefetched->entries[i]->tag);
            // Reading a file changes its access time, and the first reading was the batch.
            if (!expected->entries[i]->tag.startsWith("File Access Date"))
                EXPECT_EQ(expected->entries[i]->value, prefetched->entries[i]->value) << expected->entries[i]->tag.toStdString();
        }
    }
    // Only the file the batch reply did not name was asked again.
    EXPECT_EQ(batch.RequestsSent(), batchRequests + 1);
}

// A path with no file and a file without the execute bit both fail to start with
// CREATE_PROCESS_ERROR, and a query then returns null without waiting.
TEST(ExifToolBridgeTest, WithoutExiftoolEveryQueryIsNullAtOnce)
{
    TempTree tree;
    tree.AddFile("a.jpg", SmallJpeg());
    // No execute permission is set, unlike the files StandIn makes.
    tree.AddFile("not-executable", "#!/bin/sh\n");
    for (const QString& path : {tree.Path("missing/exiftool"), tree.Path("not-executable")}) {
        ExifToolBridge bridge;
        EXPECT_FALSE(bridge.Start(path));
        EXPECT_EQ(bridge.lastError, "CREATE_PROCESS_ERROR");
        EXPECT_EQ(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
        // Prefetch on a bridge that never started, with a duplicated path, must simply return.
        bridge.Prefetch({tree.Path("a.jpg"), tree.Path("a.jpg")});
    }
}

TEST(ExifToolBridgeTest, AChildKilledDuringAQueryReleasesItAndTheNextQueryStartsAnother)
{
    TempTree tree;
    tree.AddFile("a.jpg", SmallJpeg());
    TagWithExiftool(tree.Path("a.jpg"), {"-Model=X100"});
    tree.AddFile("b.jpg", tree.Read("a.jpg"));
    // The first child dies as soon as a request arrives; the next one is the real tool.
    const QString script = StandIn(tree, "exiftool",
                                   "if mkdir '" + QFile::encodeName(tree.Path("died")) + "' 2>/dev/null; then\n"
                                   "  head -c 1 >/dev/null; kill -9 $$\n"
                                   "fi\n"
                                   "exec '" + QFile::encodeName(RealExiftool()) + "' \"$@\"\n");
    // The script above uses mkdir as a flag that only one run can set: the first child creates
    // "died", reads one byte of the request with head, then kills itself with SIGKILL; each later
    // child finds the folder and execs the real tool.
    ExifToolBridge bridge;
    bridge.SetChildren(1);
    ASSERT_TRUE(bridge.Start(script));
    QElapsedTimer clock;
    clock.start();
    // The dead child makes this query return null within 10 s instead of waiting for a reply that
    // never comes.
    EXPECT_EQ(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
    EXPECT_LT(clock.elapsed(), 10000);
    // A new child answers the next file.
    EXPECT_EQ(Values(bridge.QueryFile(tree.Path("b.jpg")), "EXIF")["Camera Model Name"], "X100");
    // The file the child died on stays without metadata.
    EXPECT_EQ(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
}

// Two faults: a child that answers with nonsense, and one that never answers at all.
TEST(ExifToolBridgeTest, GarbageAndSilenceFromTheChildNeverHang)
{
    TempTree tree;
    tree.AddFile("a.jpg", SmallJpeg());
    // For each -executeN line the script prints a line without tabs, control bytes with a bare
    // tab, then {readyN}, with N counting from 1, so each reply is well framed but holds no tag.
    const QString garbage = StandIn(tree, "garbage",
                                    "n=0\nwhile read line; do case \"$line\" in -execute*)\n"
                                    "  n=$((n+1)); printf 'noise without tabs\\n\\001\\002\\t\\n{ready%d}\\n' $n;;\n"
                                    "esac; done\n");
    ExifToolBridge talker;
    talker.SetChildren(1);
    ASSERT_TRUE(talker.Start(garbage));
    const TagList* list = talker.QueryFile(tree.Path("a.jpg"));
    ASSERT_NE(list, nullptr);
    // The reply ends at the ready marker and its junk lines yield no entry.
    EXPECT_TRUE(list->entries.empty());

    const QString pidFile = tree.Path("pid");
    // exec sleep 600 keeps the recorded pid, so the pid file names the process that has to be
    // killed.
    const QString silent = RecordingPid(tree, "silent", QFile::encodeName(pidFile), "sleep 600");
    ExifToolBridge mute;
    mute.SetChildren(1);
    // A short reply time-out, so the query below must give up well inside the 5 s limit.
    mute.SetReplyTimeout(300);
    ASSERT_TRUE(mute.Start(silent));
    QElapsedTimer clock;
    clock.start();
    // Null after the time-out, not a hang.
    EXPECT_EQ(mute.QueryFile(tree.Path("a.jpg")), nullptr);
    EXPECT_LT(clock.elapsed(), 5000);
    // The hung child was killed, not left behind.
    EXPECT_FALSE(ProcessExists(tree.Read("pid")));
}

// A query blocked on a silent child must come back null once another thread calls Stop.
TEST(ExifToolBridgeTest, StopReleasesAWaitingQueryAndLeavesNoChild)
{
    TempTree tree;
    tree.AddFile("a.jpg", SmallJpeg());
    const QString pidFile = tree.Path("pid");
    const QString silent = RecordingPid(tree, "silent", QFile::encodeName(pidFile), "sleep 600");
    ExifToolBridge bridge;
    bridge.SetChildren(1);
    ASSERT_TRUE(bridge.Start(silent));
    // QueryFile runs on a thread of its own; the lambda captures by reference, and get() below is
    // called before bridge and tree go out of scope.
    auto waiting = std::async(std::launch::async, [&] { return bridge.QueryFile(tree.Path("a.jpg")); });
    // Still unanswered after 300 ms, so the query is really waiting when Stop is called.
    ASSERT_EQ(waiting.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    QElapsedTimer clock;
    clock.start();
    // Called from this thread while the other one is blocked inside QueryFile.
    bridge.Stop();
    EXPECT_EQ(waiting.get(), nullptr);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(ProcessExists(tree.Read("pid")));
}

// With two children, both running after one query, Stop must end them all, and the cache must
// survive a restart.
TEST(ExifToolBridgeTest, IdleChildrenLeaveOnStop)
{
    TempTree tree;
    const QString pidFile = tree.Path("pids");
    const QString script = RecordingPid(tree, "exiftool", QFile::encodeName(pidFile), RealExiftoolCommand());
    ExifToolBridge bridge;
    bridge.SetChildren(2);
    ASSERT_TRUE(bridge.Start(script));
    tree.AddFile("a.jpg", SmallJpeg());
    ASSERT_NE(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
    // Waits until both children have written their pids.
    const QList<QByteArray> pids = RecordedPids(tree, 2);
    ASSERT_EQ(pids.size(), 2);
    for (const QByteArray& pid : pids)
        ASSERT_TRUE(ProcessExists(pid));
    bridge.Stop();
    for (const QByteArray& pid : pids)
        EXPECT_FALSE(ProcessExists(pid));
    EXPECT_EQ(bridge.QueryFile(tree.Path("a.jpg")), nullptr); // stopped

    // The cache outlives the conversation: a new start answers the file without asking.
    ASSERT_TRUE(bridge.Start(script));
    EXPECT_NE(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
    // The request counter, like the cache, was not reset by Stop and Start.
    EXPECT_EQ(bridge.RequestsSent(), 1);
}

// The window starts on demand and warms the children once its list is shown: nothing runs before.
TEST(ExifToolBridgeTest, WarmStartsTheChildrenThatAnOnDemandStartLeftForLater)
{
    TempTree tree;
    const QString pidFile = tree.Path("pids");
    const QString script = RecordingPid(tree, "exiftool", QFile::encodeName(pidFile), RealExiftoolCommand());
    ExifToolBridge bridge;
    bridge.SetChildren(2);
    // Nothing runs after StartOnDemand; 200 ms later the pid file is still absent.
    bridge.StartOnDemand(script);
    QThread::msleep(200);
    EXPECT_FALSE(tree.Exists("pids"));
    // Warm starts both children without any query.
    bridge.Warm();
    const QList<QByteArray> pids = RecordedPids(tree, 2);
    ASSERT_EQ(pids.size(), 2);
    for (const QByteArray& pid : pids)
        EXPECT_TRUE(ProcessExists(pid));
    tree.AddFile("a.jpg", SmallJpeg());
    EXPECT_NE(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
    bridge.Stop();
    for (const QByteArray& pid : pids)
        EXPECT_FALSE(ProcessExists(pid));
}

// Run in a process of its own by the next test: starts exiftool, then ends the way a crash does,
// without stopping anything.
TEST(ExifToolBridgeTest, EndsAbruptlyWhenAskedTo)
{
    // The parent test sets this variable; run on its own, the test is skipped.
    const QByteArray pidFile = qgetenv("NMR_ABRUPT_PID_FILE");
    if (pidFile.isEmpty())
        GTEST_SKIP() << "a helper of ChildrenDieWithAProgramThatCrashes";
    TempTree tree;
    const QString script = RecordingPid(tree, "exiftool", pidFile, RealExiftoolCommand());
    ExifToolBridge bridge;
    bridge.SetChildren(2);
    ASSERT_TRUE(bridge.Start(script));
    tree.AddFile("a.jpg", SmallJpeg());
    ASSERT_NE(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
    // std::_Exit ends the process without destructors or atexit handlers, so the bridge's
    // destructor and Stop never run.
    std::_Exit(0);
}

// The children of a program that died without stopping them must be gone within 5 s.
TEST(ExifToolBridgeTest, ChildrenDieWithAProgramThatCrashes)
{
    TempTree tree;
    // Reruns this test binary filtered to the helper above, with the pid file placed in this
    // test's tree.
    RunProgram({QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=ExifToolBridgeTest.EndsAbruptlyWhenAskedTo")},
               {{QStringLiteral("NMR_ABRUPT_PID_FILE"), tree.Path("pids")}});
    const QList<QByteArray> pids = tree.Read("pids").trimmed().split('\n');
    ASSERT_FALSE(pids.isEmpty());
    QElapsedTimer clock;
    clock.start();
    auto anyAlive = [&pids] {
        return std::any_of(pids.begin(), pids.end(), [](const QByteArray& pid) { return ProcessExists(pid); });
    };
    // Polls every 20 ms, for up to 5 s, until none of the recorded processes is left.
    while (anyAlive() && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_FALSE(anyAlive());
}
