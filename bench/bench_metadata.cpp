// The picture-date sort (order 8) of a mixed library of 1,000 files (JPEG as .jpg and .jpeg, PNG,
// MP4, MP3, FLAC, made by ImageMagick and ffmpeg, dated by exiftool) through the metadata bridge,
// against one `exiftool -fast -G -t -m` batch run over the same files (three rounds on fresh files,
// medians); then the first preview of "Add Tags to beginning" on 1,000 other files.
// Usage: bench_metadata [files [children]]
#include "BenchTiming.h"
#include "panels/framework/Catalogue.h"
#include "panels/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "engine/SortOrders.h"
#include "metadata/ExifToolBridge.h"
#include "settings/Registry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {



void Run(const QString& program, const QStringList& arguments)
{
    if (QProcess::execute(program, arguments) != 0)
        std::fprintf(stderr, "failed: %s %s\n", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
}

// count files in folder, copies of twelve templates: two of each type, each with its own date in
// the place a camera, a phone or a tagger puts it.
QStringList MakeLibrary(const QString& folder, int count)
{
    QDir().mkpath(folder);
    struct Kind {
        const char* extension;
        const char* dateTag; // null: music, no picture date
    } kinds[] = {{"jpg", "-EXIF:DateTimeOriginal"}, {"jpeg", "-XMP:DateTimeOriginal"}, {"png", "-EXIF:CreateDate"},
                 {"mp4", "-QuickTime:CreateDate"}, {"mp3", nullptr}, {"flac", nullptr}};
    QStringList templates;
    for (int t = 0; t < 12; ++t) {
        const Kind& kind = kinds[t % 6];
        const QString path = QStringLiteral("%1/template%2.%3").arg(folder).arg(t).arg(QLatin1String(kind.extension));
        const QString extension = QLatin1String(kind.extension);
        if (extension == QLatin1String("mp4"))
            Run(QStringLiteral("ffmpeg"), {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=64x48:d=0.2", path});
        else if (!kind.dateTag)
            Run(QStringLiteral("ffmpeg"), {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t",
                                           "0.2", "-metadata", QStringLiteral("artist=Artist %1").arg(t), "-metadata",
                                           "title=Song", path});
        else
            Run(QStringLiteral("convert"), {"-size", "64x48", "xc:darkcyan", path});
        if (kind.dateTag)
            Run(QStringLiteral("exiftool"), {"-q", "-q", "-overwrite_original",
                                             QStringLiteral("%1=20%2:0%3:1%4 1%5:2%6:3%7").arg(QLatin1String(kind.dateTag))
                                                 .arg(10 + t).arg(1 + t % 9).arg(t % 10).arg(t % 10).arg(t % 10).arg(t % 10),
                                             path});
        templates << path;
    }
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString& from = templates[(i * 7) % 12];
        const QString path = QStringLiteral("%1/FILE_%2.%3").arg(folder).arg(i, 5, 10, QLatin1Char('0')).arg(from.section(QLatin1Char('.'), -1));
        QFile::copy(from, path);
        paths << path;
    }
    for (const QString& path : templates)
        QFile::remove(path);
    return paths;
}

double OwnCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

double TimeBatchRun(const QStringList& paths)
{
    const auto start = Clock::now();
    QProcess exiftool;
    exiftool.setStandardOutputFile(QProcess::nullDevice());
    exiftool.start(QStringLiteral("exiftool"), QStringList{"-fast", "-G", "-t", "-m"} + paths);
    exiftool.waitForFinished(-1);
    return MillisecondsSince(start);
}

} // namespace


int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    constexpr int kRounds = 3;
    QTemporaryDir dir;
    std::vector<QStringList> sortSets;
    for (int round = 0; round < kRounds; ++round)
        sortSets.push_back(MakeLibrary(dir.filePath(QStringLiteral("sort%1").arg(round)), count));
    const QStringList previewPhotos = MakeLibrary(dir.filePath(QStringLiteral("preview")), count);
    const QStringList warmUp = MakeLibrary(dir.filePath(QStringLiteral("warm")), 120);

    ExifToolBridge& bridge = ExifToolBridge::Instance();
    if (argc > 2)
        bridge.SetChildren(std::atoi(argv[2])); // for comparison: one child only
    if (!bridge.Start(ExifToolBridge::LocateExecutable())) {
        std::fprintf(stderr, "exiftool cannot start\n");
        return 1;
    }
    // The window starts exiftool when it opens, long before a sort: both children are loaded here
    // before anything is timed.
    bridge.Prefetch(warmUp);
    std::printf("%d files per set (jpg, jpeg, png, mp4, mp3, flac), %d rounds (median), %s stay-open children\n", count, kRounds,
                argc > 2 ? argv[2] : (std::thread::hardware_concurrency() >= 2 ? "2" : "1"));

    std::vector<double> batches, sorts, cpus;
    int requests = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Both read files the page cache holds: the batch run reads them first.
        batches.push_back(TimeBatchRun(sortSets[round]));
        DescriptorList list;
        for (const QString& path : sortSets[round])
            list.push_back(std::make_unique<CFileDescriptor>(path, NameOnly));
        const int requestsBefore = bridge.RequestsSent();
        const double cpuBefore = OwnCpuMilliseconds();
        const auto sortStart = Clock::now();
        SortItems(list, 8);
        sorts.push_back(MillisecondsSince(sortStart));
        cpus.push_back(OwnCpuMilliseconds() - cpuBefore);
        requests = bridge.RequestsSent() - requestsBefore;
        std::printf("  round %d: batch run %8.1f ms, sort %8.1f ms\n", round + 1, batches.back(), sorts.back());
    }
    const double batch = Median(batches), sort = Median(sorts);
    std::printf("exiftool -fast -G -t -m, one batch run over the files: %8.1f ms\n", batch);
    std::printf("order 8 (picture taken date) through the bridge:     %8.1f ms  (%d requests)\n", sort, requests);
    std::printf("ratio sort / batch run: %.2f (goal: at most 0.50)\n", sort / batch);
    std::printf("processor time of this program during a sort: %.1f ms; load average: %s\n", Median(cpus),
                qPrintable(LoadAverage()));

    // The first preview of an image tag action, as the window runs it.
    QTemporaryDir settings;
    Registry root(QStringLiteral("A Nomora"), settings.filePath(QStringLiteral("settings.sqlite")));
    root.WriteString(QStringLiteral("AddTagsAtBeginning_Pattern"),
                     QStringLiteral("<ShootingDate4DigitYear><ShootingDate0Month><ShootingDate0Day>_"));
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Add Tags to beginning"));
    panel->Load(root);
    const int requestsBefore = bridge.RequestsSent();
    const auto previewStart = Clock::now();
    std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 0, 0);
    DescriptorList previewed;
    action->Preview(previewPhotos, previewed, true);
    const double preview = MillisecondsSince(previewStart);
    std::printf("first preview of \"Add Tags to beginning\":             %8.1f ms  (%d requests)\n", preview,
                bridge.RequestsSent() - requestsBefore);
    std::printf("sample: %s -> %s\n", qPrintable(previewed.front()->name), qPrintable(previewed.front()->newName));
    bridge.Stop();
    return 0;
}
