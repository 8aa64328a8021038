// The picture-date sort (order 8) of 1,000 small JPEGs through the metadata bridge, against one
// `exiftool -fast -G -t -m` batch run over the same files; then the first preview of "Add Tags to
// beginning" on 1,000 other JPEGs. Usage: bench_metadata [files]
#include "actions/framework/Catalogue.h"
#include "actions/framework/RenameDlg.h"
#include "engine/Execute.h"
#include "engine/SortOrders.h"
#include "metadata/ExifToolBridge.h"
#include "settings/Registry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QByteArray SmallJpeg()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// count JPEGs in folder, copies of ten templates with different shooting dates and cameras.
QStringList MakePhotos(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList templates;
    for (int t = 0; t < 10; ++t) {
        const QString path = QStringLiteral("%1/template%2.jpg").arg(folder).arg(t);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(SmallJpeg());
        file.close();
        QProcess::execute(QStringLiteral("exiftool"),
                          {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                           QStringLiteral("-DateTimeOriginal=20%1:0%2:1%3 1%4:2%5:3%6").arg(10 + t).arg(1 + t % 9).arg(t).arg(t).arg(t).arg(t),
                           QStringLiteral("-Model=Camera %1").arg(t), path});
        templates << path;
    }
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/IMG_%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        QFile::copy(templates[(i * 7) % 10], path);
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
    QTemporaryDir dir;
    const QStringList sortPhotos = MakePhotos(dir.filePath(QStringLiteral("sort")), count);
    const QStringList previewPhotos = MakePhotos(dir.filePath(QStringLiteral("preview")), count);
    std::printf("%d JPEGs per folder; exiftool started as the window does, before the timing\n", count);

    // The batch run first, so both read files the page cache already holds.
    TimeBatchRun(sortPhotos);
    const double batch = TimeBatchRun(sortPhotos);

    ExifToolBridge& bridge = ExifToolBridge::Instance();
    if (!bridge.Start(ExifToolBridge::LocateExecutable())) {
        std::fprintf(stderr, "exiftool cannot start\n");
        return 1;
    }
    if (qEnvironmentVariableIsSet("WARM_HELPER"))
        bridge.Prefetch(previewPhotos.mid(0, 120));
    DescriptorList list;
    for (const QString& path : sortPhotos)
        list.push_back(std::make_unique<CFileDescriptor>(path, NameOnly));
    const double cpuBefore = OwnCpuMilliseconds();
    const auto sortStart = Clock::now();
    SortItems(list, 8);
    const double sort = MillisecondsSince(sortStart);
    const double sortCpu = OwnCpuMilliseconds() - cpuBefore;
    const int sortRequests = bridge.RequestsSent();

    std::printf("exiftool -fast -G -t -m, one batch run over the files: %8.1f ms\n", batch);
    std::printf("order 8 (picture taken date) through the bridge:     %8.1f ms  (%d requests)\n", sort, sortRequests);
    std::printf("ratio sort / batch run: %.2f (goal: at most 0.60)\n", sort / batch);
    std::printf("processor time of this program during the sort: %.1f ms; load average now: %s\n", sortCpu,
                qPrintable(LoadAverage()));

    // The first preview of an image tag action, as the window runs it.
    QTemporaryDir settings;
    Registry root(QStringLiteral("A Nomora"), settings.filePath(QStringLiteral("settings.sqlite")));
    root.WriteString(QStringLiteral("AddTagsAtBeginning_Pattern"),
                     QStringLiteral("<ShootingDate4DigitYear><ShootingDate0Month><ShootingDate0Day>_<CameraModel>_"));
    Catalogue catalogue;
    CRenameDlg* panel = catalogue.FindActionByName(QStringLiteral("Add Tags to beginning"));
    panel->Load(root);
    const auto previewStart = Clock::now();
    std::unique_ptr<CExecute> action = panel->CreateExecute(1, 1, 0, 0);
    DescriptorList previewed;
    action->Preview(previewPhotos, previewed, true);
    const double preview = MillisecondsSince(previewStart);
    std::printf("first preview of \"Add Tags to beginning\":             %8.1f ms  (%d requests)\n", preview,
                bridge.RequestsSent() - sortRequests);
    std::printf("sample: %s -> %s\n", qPrintable(previewed.front()->name), qPrintable(previewed.front()->newName));
    bridge.Stop();
    return 0;
}
