// The undo journal's cost: the same real run of many files with and without the journal, several
// rounds each, alternating; prints the median wall-clock and processor times and the share the
// journal adds. On a busy machine the processor time is the steadier of the two. BENCH_STATE names
// the folder the journals go to (default: the home's state folder, where the program's own go).
#include "BenchStateHome.h"
#include "BenchTiming.h"
#include "engine/Execute.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Toggles the case of the part: each round renames every file, back and forth.
class ToggleCaseExecute : public CExecute {
public:
    ToggleCaseExecute() : CExecute(1, 0, 1, 0, NameOnly, -1, 0, nullptr) {}
    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override
    {
        auto result = std::make_unique<CFileDescriptor>(source, renameKind);
        const QString part = result->part;
        result->SetPart(part == part.toUpper() ? part.toLower() : part.toUpper());
        return result;
    }
};

double ProcessorMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}


} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    QTemporaryDir root;
    const BenchStateHome state;
    const QString folder = root.path() + QStringLiteral("/files");
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/file_%1.txt").arg(i, 5, 10, QLatin1Char('0')));
        const int fd = open(path.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0)
            close(fd);
    }

    std::vector<double> wallWith, wallWithout, cpuWith, cpuWithout;
    for (int round = 0; round < 2 * rounds; ++round) {
        ToggleCaseExecute run;
        run.journalled = round % 2 == 0;
        const double cpuStart = ProcessorMs();
        const auto start = std::chrono::steady_clock::now();
        run.Execute({folder});
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ProcessorMs() - cpuStart;
        (run.journalled ? wallWith : wallWithout).push_back(wall);
        (run.journalled ? cpuWith : cpuWithout).push_back(cpu);
    }
    std::printf("%d renames, median of %d runs each\n", count, rounds);
    std::printf("                   wall-clock   processor\n");
    std::printf("  without journal: %8.1f ms %8.1f ms\n", Median(wallWithout), Median(cpuWithout));
    std::printf("  with journal:    %8.1f ms %8.1f ms\n", Median(wallWith), Median(cpuWith));
    std::printf("  journal's share: %+8.1f %%  %+8.1f %%\n",
                100.0 * (Median(wallWith) - Median(wallWithout)) / Median(wallWithout),
                100.0 * (Median(cpuWith) - Median(cpuWithout)) / Median(cpuWithout));
    return 0;
}
