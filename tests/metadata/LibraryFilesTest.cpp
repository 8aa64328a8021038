// A photo and music library as people have it, made for real: ImageMagick and ffmpeg make the
// files, exiftool writes their tags. Every type is read, folders are never asked about, dates keep
// the digits the camera wrote, a missing or hung exiftool is told, and nothing outlives the program.

#include "cli/CommandLineRun.h"
#include "metadata/ExifToolBridge.h"
#include "platform/LocalTime.h"
#include "support/ActionRunner.h"
#include "support/MetadataFiles.h"
#include "support/RunProgram.h"
#include "support/SettingsNodes.h"
#include "support/TempTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>

using namespace MetadataFiles;

namespace {

// The ffmpeg arguments that make a short file of each kind.
const QStringList kSilence{"-f", "lavfi", "-i", "anullsrc=r=48000:cl=mono", "-t", "0.1"};
// Generated ffmpeg inputs of 0.1 s: mono silence at 48 kHz for audio files, and a red 176x144
// picture for video files.
const QStringList kPicture{"-f", "lavfi", "-i", "color=c=red:s=176x144:d=0.1"};

// Makes a small real file of the kind its extension names: ImageMagick draws an 8x8 red picture,
// ffmpeg writes a short video, and every other extension is treated as audio.
void Make(const QString& path)
{
    // Creates the parent folder: section(0, -2) drops the last path component, so
    // /t/photos/spring.jpg gives /t/photos.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    // Text after the last dot, in lower case: b.JPEG gives jpeg.
    const QString extension = path.section(QLatin1Char('.'), -1).toLower();
    static const QStringList images{"jpg", "jpeg", "png", "gif", "bmp", "tif", "tiff", "webp", "heic"};
    static const QStringList videos{"mp4", "mov", "m4v", "3gp", "avi", "mkv"};
    // Stays -1 only if no branch runs, which the else rules out.
    int status = -1;
    if (images.contains(extension))
        status = RunProgram({"convert", "-size", "8x8", "xc:red", path});
    else if (videos.contains(extension))
        status = RunProgram(QStringList{"ffmpeg", "-loglevel", "error", "-y"} + kPicture + QStringList{path});
    else
        status = RunProgram(QStringList{"ffmpeg", "-loglevel", "error", "-y"} + kSilence + QStringList{path});
    // An ASSERT in a helper only returns from this function; the calling test goes on and fails on
    // its later checks.
    ASSERT_EQ(status, 0) << path.toStdString();
}

// A music file with these Vorbis, ID3, QuickTime or ASF tags, written by ffmpeg (exiftool does not
// write FLAC, Ogg or WMA tags).
void MakeSong(const QString& path, const QStringList& metadata)
{
    // Same parent-folder step as Make, then silence with each entry passed to ffmpeg as its own
    // -metadata key=value.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QStringList arguments{"ffmpeg", "-loglevel", "error", "-y"};
    arguments += kSilence;
    for (const QString& entry : metadata)
        arguments << "-metadata" << entry;
    arguments << path;
    ASSERT_EQ(RunProgram(arguments), 0) << path.toStdString();
}

// Reads File Type from the File group; a null list gives "(none)", so a failed row prints
// something readable.
QString FileType(const TagList* tags)
{
    return tags ? QString::fromUtf8(tags->GroupValues("File")["File Type"]) : QStringLiteral("(none)");
}

// The picture date's digits.
QString Digits(qint64 wallClock)
{
    // Turns the seconds into broken-down time through Platform::WallClockTime.
    const std::optional<std::tm> time = Platform::WallClockTime(wallClock);
    // Zero means no picture date and gives "none", as does a failed conversion; otherwise the
    // digits in the form 2019-05-06 07:08:09.
    return wallClock && time ? Platform::FormatTime("%Y-%m-%d %H:%M:%S", *time) : QStringLiteral("none");
}

// Sets TZ for the life of the object.
class ZoneScope {
public:
    // Keeps the old TZ and sets the zone named.
    explicit ZoneScope(const char* zone) : previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library's time functions pick up the new TZ at once.
        tzset();
    }
    ~ZoneScope()
    {
        // isNull tells an unset TZ from an empty one, so a variable that was missing is removed
        // again rather than left empty.
        if (previous.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous);
        tzset();
    }

private:
    QByteArray previous;
};

// Sets PATH for the life of the object.
class PathScope {
public:
    // Replaces PATH for the life of the object, so only the folder given is searched for programs.
    explicit PathScope(const QString& path) : previous(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(path)); }
    ~PathScope() { qputenv("PATH", previous); }

private:
    QByteArray previous;
};

// Status and both streams of one in-process command-line run; status is -1 until the run sets it.
struct CommandLine {
    int status = -1;
    QString out, err;
};

// Runs the command-line entry point inside this process with folder as its working folder, its
// output and errors gathered into the two strings.
CommandLine RunNmr(const QStringList& arguments, const QString& folder)
{
    CommandLine result;
    QTextStream out(&result.out), err(&result.err);
    CommandLineStreams io{out, err, nullptr, false};
    result.status = RunCommandLine(arguments, folder, io);
    // The text streams buffer, so both are flushed before result is copied out; without this the
    // strings could be missing their last text.
    out.flush();
    err.flush();
    return result;
}

bool ProcessExists(const QByteArray& pidText)
{
    const pid_t pid = pidText.trimmed().toInt();
    return pid > 0 && ::kill(pid, 0) == 0;
}

QString Executable(TempTree& tree, const QString& name, const QByteArray& body)
{
    tree.AddFile(name, "#!/bin/sh\n" + body);
    QFile::setPermissions(tree.Path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return tree.Path(name);
}

// Each test starts the shared bridge with the real exiftool and stops it afterwards, so its
// children never outlive a test; tests that need a different exiftool stop it first.
class LibraryFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ExifToolBridge::Instance().Start(ExifToolBridge::LocateExecutable())); }
    void TearDown() override { ExifToolBridge::Instance().Stop(); }

    TempTree tree;
    SettingsNodes nodes;
    ActionRunner runner;
};

} // namespace

// Every row is a real file of its kind, and its File Type as exiftool reports it proves it was
// both sent and read.
TEST_F(LibraryFiles, EveryTypeOfTheListIsAskedAndRead)
{
    struct Row {
        const char* name;
        const char* fileType; // what exiftool says the file is
    } rows[] = {
        {"a.jpeg", "JPEG"}, {"b.JPEG", "JPEG"}, {"c.png", "PNG"},  {"d.webp", "WEBP"}, {"e.heic", "HEIC"},
        {"f.tif", "TIFF"},  {"g.gif", "GIF"},   {"h.bmp", "BMP"},  {"i.mov", "MOV"},   {"j.mp4", "MP4"},
        {"k.m4v", "M4V"},   {"l.avi", "AVI"},   {"m.mkv", "MKV"},  {"n.3gp", "3GP"},   {"o.flac", "FLAC"},
        {"p.ogg", "OGG"},   {"q.opus", "OPUS"}, {"r.wav", "WAV"},  {"s.wma", "WMA"},   {"t.m4a", "M4A"},
        {"u.mp3", "MP3"},
    };
    ExifToolBridge& bridge = ExifToolBridge::Instance();
    for (const Row& row : rows) {
        Make(tree.Path(row.name));
        // b.JPEG checks that an upper-case extension is sent too.
        EXPECT_EQ(FileType(bridge.QueryFile(tree.Path(row.name))), QString::fromLatin1(row.fileType)) << row.name;
    }
    // Raw files of the cameras are TIFF-like: a TIFF under each of their names is asked about too.
    Make(tree.Path("raw.tif"));
    // The camera raw extensions, with any case, as well as .aac, are sent even though the content
    // is TIFF: non-null is all that is checked.
    for (const char* name : {"x.dng", "x.cr2", "x.cr3", "x.nef", "x.nrw", "x.arw", "x.raf", "x.orf", "x.RW2", "x.aac"}) {
        tree.AddFile(name, tree.Read("raw.tif"));
        EXPECT_NE(bridge.QueryFile(tree.Path(name)), nullptr) << name;
    }
}

// With several date tags present, the first found in this order wins: EXIF DateTimeOriginal, XMP
// DateTimeOriginal, EXIF CreateDate, then ModifyDate.
TEST_F(LibraryFiles, PictureDatesComeFromTheFirstSourceThatHasOne)
{
    // Berlin is UTC+1 in winter and UTC+2 in summer, which the QuickTime rows depend on.
    const ZoneScope zone("Europe/Berlin");
    struct Row {
        const char* name;
        QStringList tags;
        const char* expected;
    } rows[] = {
        {"all.jpg", {"-EXIF:DateTimeOriginal=2019:05:06 07:08:09", "-XMP:DateTimeOriginal=2018:01:01 01:01:01",
                     "-EXIF:CreateDate=2017:01:01 01:01:01", "-EXIF:ModifyDate=2016:01:01 01:01:01"}, "2019-05-06 07:08:09"},
        {"xmp.jpg", {"-XMP:DateTimeOriginal=2018:02:03 04:05:06+05:00", "-EXIF:CreateDate=2017:01:01 01:01:01",
                     "-EXIF:ModifyDate=2016:01:01 01:01:01"}, "2018-02-03 04:05:06"},
        {"digitized.png", {"-EXIF:CreateDate=2017:03:04 05:06:07", "-EXIF:ModifyDate=2016:01:01 01:01:01"},
         "2017-03-04 05:06:07"},
        // QuickTime keeps UTC: 08:00 UTC is 10:00 in Berlin in summer.
        {"clip.mp4", {"-QuickTime:CreateDate=2021:07:04 08:00:00"}, "2021-07-04 10:00:00"},
        {"clip.mov", {"-QuickTime:CreateDate=2021:01:04 08:00:00"}, "2021-01-04 09:00:00"},
        {"modified.jpeg", {"-EXIF:ModifyDate=2016:01:01 01:01:01"}, "2016-01-01 01:01:01"},
        {"plain.jpg", {}, "none"},
    };
    for (const Row& row : rows) {
        Make(tree.Path(row.name));
        // plain.jpg gets no tags at all and must come out as "none".
        if (!row.tags.isEmpty())
            TagWithExiftool(tree.Path(row.name), row.tags);
        const TagList* tags = ExifToolBridge::Instance().QueryFile(tree.Path(row.name));
        ASSERT_NE(tags, nullptr) << row.name;
        // The xmp.jpg row keeps 04:05:06 despite its +05:00, so an offset in the value does not
        // shift the digits.
        EXPECT_EQ(Digits(tags->PictureTakenDate()), QString::fromLatin1(row.expected)) << row.name;
    }
}

// 02:30 on 26 March 2023 does not exist in Berlin: the clocks went from 02:00 to 03:00. A camera
// wrote it all the same, and the name carries it.
TEST_F(LibraryFiles, TheDateAsWrittenAcrossTheDaylightSavingChange)
{
    const ZoneScope zone("Europe/Berlin");
    Make(tree.Path("photos/spring.jpg"));
    TagWithExiftool(tree.Path("photos/spring.jpg"), {"-DateTimeOriginal=2023:03:26 02:30:00"});
    Make(tree.Path("photos/autumn.jpg"));
    TagWithExiftool(tree.Path("photos/autumn.jpg"), {"-DateTimeOriginal=2023:10:29 02:30:00"});
    // The spring time fell in the skipped hour and the autumn one in the hour that came twice; the
    // expected names carry both as they were written, not moved by the change.
    auto node = nodes.NodeFor(QStringLiteral("Rename to date/time"), 1,
                              {{"date", 3}, {"dateFormat", 20}, {"timeFormat", 11}, {"seperator", "_"}});
    EXPECT_EQ(runner.Run(QStringLiteral("Rename to date/time"), *node, tree.Path("photos")),
              (QStringList{"2023-03-26_02-30.jpg", "2023-10-29_02-30.jpg"}));
}

// Folders whose names end in .mp3 and .jpg must never be sent to exiftool.
TEST_F(LibraryFiles, FoldersNamedLikeFilesAreNeverAsked)
{
    MakeSong(tree.Path("lib/Album.mp3/song.mp3"), {"artist=Queen", "album=Jazz", "title=Bicycle"});
    Make(tree.Path("lib/Trip.jpg/day.jpg"));
    TagWithExiftool(tree.Path("lib/Trip.jpg/day.jpg"), {"-DateTimeOriginal=2021:07:04 10:00:00", "-Model=X100"});
    ExifToolBridge& bridge = ExifToolBridge::Instance();
    const int before = bridge.RequestsSent();
    // A folder gets null, like any type that is not read.
    EXPECT_EQ(bridge.QueryFile(tree.Path("lib/Album.mp3")), nullptr);
    // LookupFile gives the reason: TypeNotRead, as for a file of an unread type.
    EXPECT_EQ(bridge.LookupFile(tree.Path("lib/Trip.jpg")).gap, ExifToolBridge::Gap::TypeNotRead);
    // No request was counted for either folder.
    EXPECT_EQ(bridge.RequestsSent(), before);

    // Through the actions, with folders renamed too.
    struct Row {
        const char* action;
        std::vector<Stored> values;
    } rows[] = {
        {"Rename music files using MP3/AAC tags", {{"PreferredPattern", "<Artist> - <Album> - <Song>"}}},
        {"Rename to date/time", {{"date", 3}, {"dateFormat", 20}, {"timeFormat", 0}}},
        {"Add Tags to beginning", {{"Pattern", "<CameraModel>_"}}},
    };
    // Folders become items of the actions as well.
    runner.processFolders = 1;
    for (const Row& row : rows) {
        auto node = nodes.NodeFor(QString::fromUtf8(row.action), 1, row.values);
        // lib holds only the two folders, so each action sees folders alone and must leave both
        // names unchanged.
        EXPECT_EQ(runner.Run(QString::fromUtf8(row.action), *node, tree.Path("lib")), (QStringList{"Album.mp3", "Trip.jpg"}))
            << row.action;
    }
    // Not even the actions sent a request.
    EXPECT_EQ(bridge.RequestsSent(), before);
}

// A run, an undo, another program: whatever changed the file at a path, its tags are read again.
TEST_F(LibraryFiles, TheCacheFollowsTheFilesNotThePaths)
{
    // Two files told apart only by their Model tag.
    Make(tree.Path("a.jpg"));
    TagWithExiftool(tree.Path("a.jpg"), {"-Model=First"});
    Make(tree.Path("b.jpg"));
    TagWithExiftool(tree.Path("b.jpg"), {"-Model=Second"});
    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1, {{"Pattern", "<CameraModel>_"}});
    // The first run fills the cache: each name gets the model of its own file.
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to beginning"), *node, tree.Root()),
              (QStringList{"First_a.jpg", "Second_b.jpg"}));

    // The files swap places under the old names, and one is retagged keeping its times.
    ASSERT_TRUE(QFile::rename(tree.Path("First_a.jpg"), tree.Path("x.jpg")));
    // After the three renames the file tagged Second sits at First_a.jpg and the one tagged First
    // at Second_b.jpg.
    ASSERT_TRUE(QFile::rename(tree.Path("Second_b.jpg"), tree.Path("First_a.jpg")));
    ASSERT_TRUE(QFile::rename(tree.Path("x.jpg"), tree.Path("Second_b.jpg")));
    // A run at the same paths must now give each file the model of the file that is really there,
    // not the one cached for the path.
    auto plain = nodes.NodeFor(QStringLiteral("Add Tags to end"), 1, {{"Pattern", "_<CameraModel>"}});
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to end"), *plain, tree.Root()),
              (QStringList{"First_a_Second.jpg", "Second_b_First.jpg"}));
    // -P makes exiftool keep the file's modification time, so the cache has to notice the change
    // some other way.
    TagWithExiftool(tree.Path("First_a_Second.jpg"), {"-P", "-Model=Third"});
    EXPECT_EQ(QString::fromUtf8(ExifToolBridge::Instance().QueryFile(tree.Path("First_a_Second.jpg"))->GroupValues("EXIF")["Camera Model Name"]),
              QStringLiteral("Third"));
}

// One set of tags written in six tag formats: ID3, Vorbis comments in FLAC, Ogg and Opus,
// QuickTime in M4A, and ASF in WMA.
TEST_F(LibraryFiles, MusicPlaceholdersReadEveryTagFormatAndSlashesBecomeHyphens)
{
    // The slashes of AC/DC become hyphens in the names below; disc=2/3 gives disc 2, track=3/12
    // gives track 03 and 12 tracks.
    const QStringList tags{"artist=AC/DC", "title=T.N.T.", "album=High Voltage", "date=1975", "genre=Rock",
                           "album_artist=AC/DC", "composer=Young", "disc=2/3", "track=3/12"};
    for (const char* name : {"id3.mp3", "vorbis.flac", "vorbis.ogg", "opus.opus", "quicktime.m4a", "asf.wma"})
        MakeSong(tree.Path(QStringLiteral("songs/") + name), tags);
    // The fallback pattern is the preferred one without <Year>, so it is used when the year is
    // missing.
    auto node = nodes.NodeFor(QStringLiteral("Rename music files using MP3/AAC tags"), 1,
                              {{"PreferredPattern", "<Artist> <AlbumArtist> <Genre> <Composer> <DiscNum> <0TrackNum>of<NumTracks> <Year>"},
                               {"FallbackPattern1", "<Artist> <AlbumArtist> <Genre> <Composer> <DiscNum> <0TrackNum>of<NumTracks>"}});
    // WMA as ffmpeg writes it has no year: its fallback names it.
    EXPECT_EQ(runner.Run(QStringLiteral("Rename music files using MP3/AAC tags"), *node, tree.Path("songs")),
              (QStringList{"AC-DC AC-DC Rock Young 2 03of12 1975.flac", "AC-DC AC-DC Rock Young 2 03of12 1975.m4a",
                           "AC-DC AC-DC Rock Young 2 03of12 1975.mp3", "AC-DC AC-DC Rock Young 2 03of12 1975.ogg",
                           "AC-DC AC-DC Rock Young 2 03of12 1975.opus", "AC-DC AC-DC Rock Young 2 03of12.wma"}));
}

// Placeholders for lens, exposure and GPS position, named and as raw Tag: references.
TEST_F(LibraryFiles, ImagePlaceholdersOfLensExposureAndPosition)
{
    Make(tree.Path("IMG_1.jpg"));
    // The values exiftool writes here come back as formatted text, as the expected names show.
    TagWithExiftool(tree.Path("IMG_1.jpg"),
                    {"-FocalLength=35", "-FNumber=2.8", "-ISO=400", "-ExposureTime=1/250", "-LensMake=Fujifilm",
                     "-GPSLatitude=48.5", "-GPSLatitudeRef=N", "-GPSLongitude=11.25", "-GPSLongitudeRef=E"});
    auto node = nodes.NodeFor(QStringLiteral("Add Tags to beginning"), 1,
                              {{"Pattern", "<FocalLength> f<FNumber> ISO<ISO> <ExposureTime> <Tag:LensMake> <Tag:Lens Make> "}});
    // 35 becomes 35.0 mm, the 1/250 exposure becomes 1-250 because of its slash, and both
    // spellings of the Tag: reference find LensMake.
    EXPECT_EQ(runner.Run(QStringLiteral("Add Tags to beginning"), *node, tree.Root()),
              (QStringList{"35.0 mm f2.8 ISO400 1-250 Fujifilm Fujifilm IMG_1.jpg"}));
    auto position = nodes.NodeFor(QStringLiteral("Add Tags to end"), 1, {{"Pattern", " <GPSLatitude>, <GPSLongitude>"}});
    const QStringList after = runner.Run(QStringLiteral("Add Tags to end"), *position, tree.Root());
    ASSERT_EQ(after.size(), 1);
    // Only the position part is checked: the latitude and longitude as degrees, minutes and
    // seconds with their reference letters.
    EXPECT_TRUE(after[0].contains(QStringLiteral("48 deg 30' 0.00\" N, 11 deg 15' 0.00\" E"))) << after[0].toStdString();
}

// A run that leaves an item unchanged for want of a value ends as its preview does: status 1.
TEST_F(LibraryFiles, PreviewAndRunAgreeOnAMissingValue)
{
    // A plain picture with no Model tag, so <CameraModel> has no value.
    Make(tree.Path("IMG_1.jpg"));
    const QStringList action{"--action", "Add Tags to beginning", "--set", "AddTagsAtBeginning_Pattern=<CameraModel>_"};
    // The preview reports the file with the reason in its third tab-separated field and ends with
    // StatusProblems.
    const CommandLine preview = RunNmr(action + QStringList{"--preview", "IMG_1.jpg"}, tree.Root());
    EXPECT_EQ(preview.status, StatusProblems);
    EXPECT_EQ(preview.out, QStringLiteral("IMG_1.jpg\t\tno <CameraModel>\n"));
    // The real run ends with the same status, says so on the error stream and renames nothing.
    const CommandLine run = RunNmr(action + QStringList{"IMG_1.jpg"}, tree.Root());
    EXPECT_EQ(run.status, StatusProblems);
    EXPECT_TRUE(run.err.contains(QStringLiteral("do not contain all the required information"))) << run.err.toStdString();
    // The file still has its old name.
    EXPECT_EQ(tree.Names(), QStringList{"IMG_1.jpg"});
}

TEST_F(LibraryFiles, WithoutExiftoolTheCommandLineSaysSoOnceAndEndsWithStatusOne)
{
    // Two tagged pictures, a text file, and an empty bin folder to use as PATH.
    Make(tree.Path("a.jpg"));
    TagWithExiftool(tree.Path("a.jpg"), {"-DateTimeOriginal=2021:07:04 10:00:00"});
    tree.AddFile("b.jpg", tree.Read("a.jpg"));
    tree.AddFile("notes.txt", "x");
    tree.AddFolder("bin");
    // The shared bridge is stopped, so the runs below must find exiftool on their own, with PATH
    // holding only the empty folder.
    ExifToolBridge::Instance().Stop();
    // Restored when the test ends.
    const PathScope path(tree.Path("bin"));
    const QString message = QStringLiteral("Nmr: exiftool was not found, so dates and tags of pictures and music cannot "
                                           "be read. Install it (Debian: libimage-exiftool-perl) or put it beside Nmr.\n");
    const QStringList dates{"--action", "Rename to date/time", "--set", "ToDate_date=3"};
    const CommandLine preview = RunNmr(dates + QStringList{"--preview", "a.jpg", "b.jpg"}, tree.Root());
    EXPECT_EQ(preview.status, StatusProblems);
    EXPECT_EQ(preview.err, message);
    // The message is written once on the error stream for the two pictures, while the preview
    // marks each file on its own line.
    EXPECT_EQ(preview.out, QStringLiteral("a.jpg\t\texiftool not found\nb.jpg\t\texiftool not found\n"));
    const CommandLine sorted = RunNmr({"--action", "Add sequence number at beginning", "--set",
                                       "AddNumberAtBegin_sort=8", "a.jpg", "b.jpg"}, tree.Root());
    // Sorting by this setting needs metadata too and gets the same single message.
    EXPECT_EQ(sorted.status, StatusProblems);
    EXPECT_EQ(sorted.err, message);
    // Nothing needed metadata: nothing to say.
    const CommandLine text = RunNmr(dates + QStringList{"notes.txt"}, tree.Root());
    // A text file is never sent, so the missing exiftool goes unmentioned and the run succeeds.
    EXPECT_EQ(text.status, StatusDone) << text.err.toStdString();
    EXPECT_EQ(text.err, QString());
}

// exiftool hangs: each child is stopped after the reply time-out (10 s; shortened here), and after
// the third the bridge asks nothing more, so 5,000 files cost three time-outs, not 5,000.
TEST_F(LibraryFiles, AHungExiftoolIsGivenUpAfterThreeStops)
{
    // The shared bridge is stopped so this test can use one that runs a hung script.
    ExifToolBridge::Instance().Stop();
    for (int i = 0; i < 6; ++i)
        tree.AddFile(QStringLiteral("photos/%1.jpg").arg(i), SmallJpeg());
    // Each start of the script appends its pid and then sleeps in place of answering.
    const QString hung = Executable(tree, "exiftool", "echo $$ >> '" + QFile::encodeName(tree.Path("starts")) + "'\nexec sleep 600\n");
    ExifToolBridge bridge;
    bridge.SetChildren(1);
    // Shortened time-out, as the comment above says.
    bridge.SetReplyTimeout(300);
    ASSERT_TRUE(bridge.Start(hung));
    // Every lookup ends with NoAnswer, including the three after the bridge gave up.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bridge.LookupFile(tree.Path(QStringLiteral("photos/%1.jpg").arg(i))).gap, ExifToolBridge::Gap::NoAnswer);
    const QList<QByteArray> starts = tree.Read("starts").trimmed().split('\n');
    // Only three children were started for six files: after the third stop, no more.
    EXPECT_EQ(starts.size(), 3);
    EXPECT_TRUE(bridge.GaveUp());
    // All six files count as missed, the ones never asked included.
    EXPECT_EQ(bridge.MissedFiles(), 6);
    EXPECT_TRUE(bridge.MissedMessage().startsWith(QStringLiteral("exiftool gave no answer")));
    for (const QByteArray& pid : starts)
        EXPECT_FALSE(ProcessExists(pid));
    // A batch asks nothing either.
    bridge.Prefetch({tree.Path("photos/0.jpg"), tree.Path("photos/1.jpg")});
    // Prefetch after giving up started no fourth child.
    EXPECT_EQ(tree.Read("starts").trimmed().split('\n').size(), 3);
}

// Run in a process of its own by the next test: starts exiftool through a wrapper script that
// keeps perl as its child, then is killed with SIGKILL.
TEST(LibraryFilesHelper, KilledWhileAWrapperRuns)
{
    // The parent test sets this variable; run on its own, the test is skipped.
    const QByteArray pidFile = qgetenv("NMR_WRAPPER_PID_FILE");
    if (pidFile.isEmpty())
        GTEST_SKIP() << "a helper of AWrapperScriptLeavesNothingAfterKill9";
    TempTree tree;
    // Quoted into the wrapper script below, as the path of the real tool.
    const QByteArray real = QFile::encodeName(ExifToolBridge::LocateExecutable());
    // No exec: the shell stays, perl runs as its child (its input handed on explicitly, since a
    // background job's input would be /dev/null).
    const QString wrapper = Executable(tree, "exiftool",
                                       "echo $$ >> '" + pidFile + "'\nexec 3<&0\n'" + real +
                                           "' \"$@\" <&3 &\necho $! >> '" + pidFile + "'\nwait\n");
    // The wrapper saves its input as descriptor 3 with exec 3<&0, starts the real tool in the
    // background reading from it, appends the shell's pid and then the tool's ($!), and waits.
    ExifToolBridge bridge;
    bridge.SetChildren(1);
    ASSERT_TRUE(bridge.Start(wrapper));
    tree.AddFile("a.jpg", SmallJpeg());
    // One answered query proves the tool behind the wrapper is running before the kill.
    ASSERT_NE(bridge.QueryFile(tree.Path("a.jpg")), nullptr);
    ::kill(::getpid(), SIGKILL);
}

// Both processes of a wrapper must be gone once the program that started them was killed with
// SIGKILL.
TEST(LibraryFilesHelper, AWrapperScriptLeavesNothingAfterKill9)
{
    TempTree tree;
    // Reruns this test binary filtered to the helper above, with the pid file placed in this
    // test's tree.
    RunProgram({QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=LibraryFilesHelper.KilledWhileAWrapperRuns")},
               {{QStringLiteral("NMR_WRAPPER_PID_FILE"), tree.Path("pids")}});
    const QList<QByteArray> pids = tree.Read("pids").trimmed().split('\n');
    // Two lines: the shell's pid, then its background job's.
    ASSERT_EQ(pids.size(), 2); // the wrapper and its perl
    for (const QByteArray& pid : pids)
        ASSERT_GT(pid.trimmed().toInt(), 0);
    QElapsedTimer clock;
    clock.start();
    // Same 5 s poll as the exiftool test above, for both pids.
    auto anyAlive = [&pids] { return std::any_of(pids.begin(), pids.end(), ProcessExists); };
    while (anyAlive() && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_FALSE(anyAlive());
}

// Photos of one second named with the compact formats number their duplicates _1, _2.
TEST_F(LibraryFiles, SameSecondPhotosNumberWithAnUnderscore)
{
    // Three copies of one file share the same date down to the second.
    Make(tree.Path("a.jpg"));
    TagWithExiftool(tree.Path("a.jpg"), {"-DateTimeOriginal=2023:05:16 15:04:09"});
    tree.AddFile("b.jpg", tree.Read("a.jpg"));
    tree.AddFile("c.jpg", tree.Read("a.jpg"));
    // --on-duplicate=number lets the second and third file take the same name with a number after
    // an underscore.
    const CommandLine run = RunNmr({"--action", "Rename to date/time", "--set", "ToDate_date=3", "--set",
                                    "ToDate_dateFormat=18", "--set", "ToDate_timeFormat=13", "--set", "ToDate_seperator=_",
                                    "--on-duplicate=number", "a.jpg", "b.jpg", "c.jpg"},
                                   tree.Root());
    EXPECT_EQ(run.status, StatusDone) << run.err.toStdString();
    // The first keeps the bare name; the others get _1 and _2 in the order given.
    EXPECT_EQ(tree.Names(), (QStringList{"20230516_150409.jpg", "20230516_150409_1.jpg", "20230516_150409_2.jpg"}));
}

// The date action reads its files in batches, as the tag actions do: not one request per file.
TEST_F(LibraryFiles, TheDateActionAsksInBatches)
{
    // 120 copies of one tagged file, named 000.jpg to 119.jpg.
    Make(tree.Path("template.jpg"));
    TagWithExiftool(tree.Path("template.jpg"), {"-DateTimeOriginal=2023:05:16 15:04:09"});
    for (int i = 0; i < 120; ++i)
        tree.AddFile(QStringLiteral("photos/%1.jpg").arg(i, 3, 10, QLatin1Char('0')), tree.Read("template.jpg"));
    ExifToolBridge& bridge = ExifToolBridge::Instance();
    const int before = bridge.RequestsSent();
    auto node = nodes.NodeFor(QStringLiteral("Rename to date/time"), 1,
                              {{"date", 3}, {"dateFormat", 18}, {"timeFormat", 0}});
    // All copies share one date, so all but one name collide.
    const QStringList after = runner.Run(QStringLiteral("Rename to date/time"), *node, tree.Path("photos"));
    EXPECT_EQ(after.size(), 120);
    EXPECT_TRUE(after.contains(QStringLiteral("20230516.jpg")));
    // Counted from before the run, so requests made by earlier tests do not matter.
    EXPECT_LE(bridge.RequestsSent() - before, 4); // 120 files, 50 a request
}
