#include "SettingsFile.h"
#include "settings/Registry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

// The second process of these tests is this test program started again with NMR_SETTINGS_PEER_DB
// set: it does its part on that database during static initialisation and exits before any test.
namespace {

const QString kRoot = QStringLiteral("A Nomora");

[[noreturn]] void RunPeer(const QString& databasePath, const QByteArray& action)
{
    Registry root(kRoot, databasePath);
    if (action == "exchange") {
        std::printf("%d\n", root.ReadInt(QStringLiteral("fromParent")));
        std::fflush(stdout);
        root.WriteInt(QStringLiteral("fromPeer"), 42);
        root.WriteString(QStringLiteral("peerText"), QStringLiteral("Größe"));
        new Registry(&root, QStringLiteral("0"));
        std::exit(0);
    }
    if (action == "killed") {
        // Killed without a flush in the middle of its work.
        for (int i = 0; i < 500; ++i)
            root.WriteInt(QStringLiteral("value%1").arg(i), i);
        auto* step = new Registry(&root, QStringLiteral("0"));
        step->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Uppercase"));
        std::raise(SIGKILL);
    }
    std::exit(2);
}

[[maybe_unused]] const bool peerStarted = [] {
    if (qEnvironmentVariableIsSet("NMR_SETTINGS_PEER_DB"))
        RunPeer(qEnvironmentVariable("NMR_SETTINGS_PEER_DB"), qgetenv("NMR_SETTINGS_PEER_ACTION"));
    return false;
}();

struct PeerResult {
    QProcess::ExitStatus status;
    int exitCode;
    QByteArray output;
};

PeerResult RunPeerProcess(const QString& databasePath, const char* action)
{
    QProcess peer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NMR_SETTINGS_PEER_DB"), databasePath);
    environment.insert(QStringLiteral("NMR_SETTINGS_PEER_ACTION"), QString::fromLatin1(action));
    peer.setProcessEnvironment(environment);
    peer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    peer.waitForFinished(60000);
    return {peer.exitStatus(), peer.exitCode(), peer.readAllStandardOutput()};
}

TEST(SettingsProcessTest, AValueWrittenByOneProcessIsReadByAnother)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/settings.sqlite");
    Registry root(kRoot, path);
    root.WriteInt(QStringLiteral("fromParent"), 7);

    const PeerResult peer = RunPeerProcess(path, "exchange");
    ASSERT_EQ(peer.status, QProcess::NormalExit);
    ASSERT_EQ(peer.exitCode, 0);
    EXPECT_EQ(peer.output, "7\n");
    // This process kept its connection open all along.
    EXPECT_EQ(root.ReadInt(QStringLiteral("fromPeer")), 42);
    EXPECT_EQ(root.ReadString(QStringLiteral("peerText")), QStringLiteral("Größe"));
    EXPECT_EQ(Registry(kRoot, path).ChildCount(), 1);
}

TEST(SettingsProcessTest, AKilledWriterLeavesASoundFileWithItsWrites)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/settings.sqlite");
    const PeerResult peer = RunPeerProcess(path, "killed");
    ASSERT_EQ(peer.status, QProcess::CrashExit);

    SettingsFile file(path);
    EXPECT_EQ(file.IntegrityCheck(), "ok");
    EXPECT_EQ(file.Values(RootKey()).size(), 501u); // NumberOfChildren and the 500 values
    Registry root(kRoot, path);
    EXPECT_EQ(root.ReadInt(QStringLiteral("value499")), 499);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0)->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Uppercase"));
}

} // namespace
