// Times SortItems on large lists: order 0 (number keys, no disk) and order 4 (one status read per
// item on real files), with a sort that reads the status inside every comparison for reference.
#include "BenchTiming.h"
#include "engine/SortOrders.h"
#include "platform/FileTimes.h"
#include "platform/Random.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {



QString RandomName(std::mt19937& random, int i)
{
    static const char* const stems[] = {"IMG_", "img", "Holiday ", "scan-", "Report "};
    return QString::fromLatin1(stems[random() % 5]) + QString::number(random() % 100000) +
           QStringLiteral(" (%1).jpg").arg(i);
}

double TimeSort(DescriptorList& list, int order)
{
    const auto start = Clock::now();
    SortItems(list, order);
    return MillisecondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    const int descriptors = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int files = argc > 2 ? std::atoi(argv[2]) : 100000;
    std::mt19937 random(12345);

    DescriptorList list;
    for (int i = 0; i < descriptors; ++i)
        list.push_back(std::make_unique<CFileDescriptor>(QStringLiteral("/photos"), RandomName(random, i), 1));
    std::printf("order 0 (name and number), %d descriptors: %.1f ms\n", descriptors, TimeSort(list, 0));
    // The first run also pays for the allocator's first pages; the second shows the steady cost.
    std::shuffle(list.begin(), list.end(), random);
    std::printf("order 0 again, shuffled: %.1f ms\n", TimeSort(list, 0));
    std::printf("order 2 (name), %d descriptors: %.1f ms\n", descriptors, TimeSort(list, 2));
    Platform::SeedRandom(1);
    std::printf("order 10 (random), %d descriptors: %.1f ms\n", descriptors, TimeSort(list, 10));

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const auto createStart = Clock::now();
    DescriptorList onDisk;
    for (int i = 0; i < files; ++i) {
        const QString name = RandomName(random, i);
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::perror("open");
            return 1;
        }
        // Few distinct seconds, so many ties fall back to the name.
        const timespec times[2] = {{1600000000 + static_cast<time_t>(random() % 1000), 0},
                                   {1600000000 + static_cast<time_t>(random() % 1000), 0}};
        futimens(fd, times);
        close(fd);
        onDisk.push_back(std::make_unique<CFileDescriptor>(dir.path(), name, 1));
    }
    std::printf("created %d files in %.0f ms\n", files, MillisecondsSince(createStart));
    std::printf("order 4 (modification date), %d files: %.1f ms\n", files, TimeSort(onDisk, 4));
    std::printf("order 5 (modification date, newer first), %d files: %.1f ms\n", files, TimeSort(onDisk, 5));

    // Reference: the status read inside the comparator, as a plain comparator sort would do.
    std::shuffle(onDisk.begin(), onDisk.end(), random);
    long reads = 0;
    const auto start = Clock::now();
    std::sort(onDisk.begin(), onDisk.end(), [&reads](const auto& a, const auto& b) {
        reads += 2;
        const auto ta = Platform::ReadFileTimes(a->fullPath);
        const auto tb = Platform::ReadFileTimes(b->fullPath);
        if (ta->modification != tb->modification)
            return ta->modification < tb->modification;
        return CompareSortText(a->name, b->name) < 0;
    });
    std::printf("reference, status read per comparison, %d files: %.1f ms (%ld reads)\n", files,
                MillisecondsSince(start), reads);
    return 0;
}
