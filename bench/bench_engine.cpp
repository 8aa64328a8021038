// Preview and real run of one folder of many files with a simple transform; prints the times.
#include "BenchStateHome.h"
#include "engine/Execute.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Upper-cases the part of each descriptor; the check in main expects the folder and every file
// renamed, so files/file_00007.txt should end up under FILES with a name starting FILE_.
class UppercaseExecute : public CExecute {
public:
    UppercaseExecute() : CExecute(1, 1, 1, 0, NameOnly, -1, 0, nullptr) {}
    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override
    {
        auto result = std::make_unique<CFileDescriptor>(source, renameKind);
        result->SetPart(result->part.toUpper());
        return result;
    }
};

double Milliseconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Runs work once and returns its wall-clock milliseconds on the steady clock.
template <typename Work>
double Time(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Created before any run, so the journals of both runs go to a temporary state folder.
    const BenchStateHome state;
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/files");
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // Five-digit zero padding, e.g. 7 gives file_00007.txt.
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/file_%1.txt").arg(i, 5, 10, QLatin1Char('0')));
        const int fd = open(path.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0)
            close(fd);
    }

    UppercaseExecute preview;
    DescriptorList list;
    const double previewMs = Time([&] { preview.Preview({folder}, list, false); });
    // Entries proposed for the folder: the children of the first top-level descriptor, or 0 when
    // there is none or it has no children.
    std::size_t proposed = list.empty() || !list.front()->children ? 0 : list.front()->children->size();

    UppercaseExecute run;
    const double executeMs = Time([&] { run.Execute({folder}); });
    // Counts the FILE_ names inside the renamed FILES folder.
    const int renamed = QDir(root.path() + QStringLiteral("/FILES")).entryList({QStringLiteral("FILE_*")}).size();

    std::printf("files: %d\n", count);
    std::printf("preview (collect, sort, transform): %.1f ms for %zu items\n", previewMs, proposed);
    std::printf("execute (collect, sort, transform, move): %.1f ms, %d files renamed\n", executeMs, renamed);
    // Exit 1 unless every created file was found renamed, so a failed create or move shows in the
    // status.
    return renamed == count ? 0 : 1;
}
