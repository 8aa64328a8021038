// A command-line run of Nmr loads nothing of the window: no Qt Gui or Widgets, no X11, EGL or
// fontconfig, and not libnmr.so, which holds the window.

#include "support/NmrProcess.h"
#include "support/TempTree.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const char* const WindowLibraries[] = {"libQt6Gui", "libQt6Widgets", "libQt6Svg", "libX11", "libxcb", "libEGL",
                                       "libGL",     "libfontconfig", "libfreetype", "libnmr.so"};

QStringList WindowLibrariesIn(const QString& text)
{
    QStringList found;
    for (const char* library : WindowLibraries)
        if (text.contains(QLatin1String(library)))
            found << QString::fromLatin1(library);
    return found;
}

// The mappings of a real `Nmr --action` while it asks on its terminal (a pseudo-terminal here)
// whether to rename an item: the catalogue, the collection and the pass are all under way.
TEST(CommandLineLibraries, ARunMapsNoWindowLibraryWhileItAsks)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const QString device = QString::fromLatin1(ptsname(terminal));
    NmrProcess nmr;
    QProcess process;
    process.setProcessEnvironment(nmr.environment);
    process.setStandardInputFile(device);
    process.setStandardOutputFile(device);
    process.setStandardErrorFile(device);
    process.start(QStringLiteral(NMR_HOST_BINARY),
                  {QStringLiteral("--action"), QStringLiteral("Add text to beginning"), QStringLiteral("--set"),
                   QStringLiteral("AddAtBegin_add=x_"), QStringLiteral("--"), tree.Path(QStringLiteral("a.txt"))});
    ASSERT_TRUE(process.waitForStarted());

    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    while (!said.contains("the new name? ") && clock.elapsed() < 30000) {
        char buffer[512];
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got > 0)
            said.append(buffer, got);
        else
            QThread::msleep(5);
    }
    ASSERT_TRUE(said.contains("New name: x_a.txt")) << said.toStdString();
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    ASSERT_EQ(write(terminal, "s\n", 2), 2); // skip: nothing renamed
    EXPECT_TRUE(process.waitForFinished(30000));
    close(terminal);

    EXPECT_TRUE(mapped.contains(QLatin1String("libQt6Core"))) << mapped.toStdString();
    EXPECT_EQ(WindowLibrariesIn(mapped), QStringList()) << mapped.toStdString();
    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("a.txt")});
}

// Every library the dynamic loader opens during whole runs, until the exit, named by LD_DEBUG.
TEST(CommandLineLibraries, NoRunOpensAWindowLibraryFromStartToExit)
{
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    const QString file = tree.Path(QStringLiteral("a.txt"));
    const QStringList runs[] = {
        {QStringLiteral("--list-actions")},
        {QStringLiteral("--undo"), QStringLiteral("--list")},
        {QStringLiteral("--action"), QStringLiteral("Add text to beginning"), QStringLiteral("--set"),
         QStringLiteral("AddAtBegin_add=x_"), QStringLiteral("--preview"), QStringLiteral("--"), file},
        {QStringLiteral("--action"), QStringLiteral("Add text to beginning"), QStringLiteral("--set"),
         QStringLiteral("AddAtBegin_add=x_"), QStringLiteral("--yes"), QStringLiteral("--"), file},
        {QStringLiteral("--undo")},
    };
    NmrProcess nmr;
    nmr.environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    for (const QStringList& args : runs) {
        const Outcome outcome = nmr.Run(args);
        EXPECT_EQ(outcome.status, 0) << args.join(u' ').toStdString() << '\n' << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(QLatin1String("libQt6Core"))) << "LD_DEBUG said nothing";
        EXPECT_EQ(WindowLibrariesIn(outcome.err), QStringList()) << args.join(u' ').toStdString();
    }
    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("a.txt")}); // renamed, then taken back
}

// The libraries LD_DEBUG=files names as opened ("file=libc.so.6 [0];  needed by ..."), each once.
QStringList OpenedLibraries(const QString& debugOutput)
{
    QStringList opened;
    static const QRegularExpression file(QStringLiteral("file=(\\S+)"));
    for (auto match = file.globalMatch(debugOutput); match.hasNext();)
        if (const QString name = match.next().captured(1); !opened.contains(name))
            opened << name;
    return opened;
}

// Whether this build runs under AddressSanitizer (fuzz/sanitize.sh), whose runtime, linked into
// every program of the build, brings the C++ library with it.
constexpr bool UnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

// Shell completion and package checks ask these most: the answer loads nothing but the C library.
TEST(CommandLineLibraries, HelpAndVersionLoadOnlyTheCLibrary)
{
    QStringList expected{QStringLiteral("libc.so.6")};
    if (UnderAddressSanitizer())
        expected = QStringList{"libstdc++.so.6", "libm.so.6", "libgcc_s.so.1", "libc.so.6"};
    NmrProcess nmr;
    nmr.environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--version")}) {
        const Outcome outcome = nmr.Run({option});
        EXPECT_EQ(outcome.status, 0) << option.toStdString();
        EXPECT_FALSE(outcome.out.isEmpty()) << option.toStdString();
        EXPECT_EQ(OpenedLibraries(outcome.err), expected) << outcome.err.toStdString();
    }
}

// Nmr finds the library beside it by /proc/self/exe, and where /proc is missing (a chroot, a bare
// container) by the path it was run by: a run there still renames.
TEST(CommandLineLibraries, ARunFindsItsLibraryWithoutProc)
{
    if (UnderAddressSanitizer())
        GTEST_SKIP() << "the sanitizer's leak check ends every program that runs without /proc";
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    QProcess run;
    run.setProcessEnvironment(NmrProcess().environment);
    // A mount namespace of its own, with an empty /proc: where it cannot be made, there is nothing to try.
    run.start(QStringLiteral("unshare"),
              {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
               QStringLiteral("mount -t tmpfs none /proc || exit 77; [ ! -e /proc/self ] || exit 77; exec \"$0\" \"$@\""),
               QStringLiteral(NMR_HOST_BINARY), QStringLiteral("--action"), QStringLiteral("Add text to beginning"),
               QStringLiteral("--set"), QStringLiteral("AddAtBegin_add=x_"), QStringLiteral("--yes"), QStringLiteral("--"),
               tree.Path(QStringLiteral("a.txt"))});
    ASSERT_TRUE(run.waitForFinished(30000));
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() == 77 || run.error() == QProcess::FailedToStart)
        GTEST_SKIP() << "no mount namespace here: " << run.readAllStandardError().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(tree.Names(), QStringList{QStringLiteral("x_a.txt")});
}

} // namespace
