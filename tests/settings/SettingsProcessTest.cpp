#include "SettingsFile.h"
#include "settings/Registry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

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
    if (action == "acknowledging") {
        // Writes until it is killed and tells after each write that the write returned: the store
        // must then hold it, whenever the kill comes.
        const QByteArray round = qgetenv("NMR_SETTINGS_PEER_ROUND");
        std::printf("ready\n");
        std::fflush(stdout);
        for (int i = 0;; ++i) {
            const QString name = QStringLiteral("r%1_%2").arg(QString::fromLatin1(round)).arg(i);
            if (i % 25 == 24) {
                auto* step = new Registry(&root, QString::number(root.ChildCount()));
                step->WriteString(name, QStringLiteral("Schritt %1").arg(i));
                std::printf("step %d SZ %s=Schritt %d\n", root.ChildCount() - 1, name.toUtf8().constData(), i);
            } else if (i % 3 == 0) {
                root.WriteString(name, QStringLiteral("Größe %1 ").arg(i).repeated(i % 17 + 1));
                std::printf("root SZ %s=%s\n", name.toUtf8().constData(),
                            QStringLiteral("Größe %1 ").arg(i).repeated(i % 17 + 1).toUtf8().constData());
            } else {
                root.WriteInt(name, i);
                std::printf("root DWORD %s=%d\n", name.toUtf8().constData(), i);
            }
            std::fflush(stdout);
        }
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

// The peer's environment for an action on a database.
QProcessEnvironment PeerEnvironment(const QString& databasePath, const char* action)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NMR_SETTINGS_PEER_DB"), databasePath);
    environment.insert(QStringLiteral("NMR_SETTINGS_PEER_ACTION"), QString::fromLatin1(action));
    return environment;
}

PeerResult RunPeerProcess(const QString& databasePath, const char* action)
{
    QProcess peer;
    peer.setProcessEnvironment(PeerEnvironment(databasePath, action));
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

TEST(SettingsProcessTest, AWriterKilledAtAnyPointKeepsEveryWriteItAcknowledged)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/settings.sqlite");
    std::mt19937 random(std::random_device{}());
    std::map<std::string, std::vector<std::string>> acknowledged; // "root" or a step's index -> its lines
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess peer;
        QProcessEnvironment environment = PeerEnvironment(path, "acknowledging");
        environment.insert(QStringLiteral("NMR_SETTINGS_PEER_ROUND"), QString::number(round));
        peer.setProcessEnvironment(environment);
        peer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
        ASSERT_TRUE(peer.waitForReadyRead(60000));
        // Somewhere from before its first write to well into its work.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
        ::kill(static_cast<pid_t>(peer.processId()), SIGKILL);
        ASSERT_TRUE(peer.waitForFinished(60000));
        ASSERT_EQ(peer.exitStatus(), QProcess::CrashExit);

        const QList<QByteArray> lines = peer.readAllStandardOutput().split('\n');
        ASSERT_EQ(lines.front(), "ready");
        // The last piece is cut short by the kill or empty; every line before it was acknowledged.
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            const qsizetype space = line.indexOf(' ', line.startsWith("step ") ? 5 : 0);
            const std::string where = line.startsWith("step ") ? line.sliced(5, space - 5).toStdString() : "root";
            acknowledged[where].push_back(line.sliced(space + 1).toStdString());
        }

        SettingsFile file(path);
        ASSERT_EQ(file.IntegrityCheck(), "ok");
        for (const auto& [where, values] : acknowledged) {
            const std::vector<std::string> stored = file.Values(where == "root" ? RootKey() : ChildKey(std::stoi(where)));
            for (const std::string& value : values)
                ASSERT_NE(std::find(stored.begin(), stored.end(), value), stored.end()) << value << " in " << where;
        }
    }
    EXPECT_GT(acknowledged["root"].size(), 100u); // the kills came while it wrote, not only before
}

// A second connection that holds the file's write lock until it goes, as another program
// writing a long transaction would.
class WriteLock {
public:
    explicit WriteLock(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "no lock: " << sqlite3_errmsg(db);
    }
    ~WriteLock() { Release(); }
    void Release()
    {
        if (db)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }

private:
    sqlite3* db = nullptr;
};

// Standard error of this process, sent to a file while the object lives.
class CapturedStderr {
public:
    CapturedStderr()
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("stderr")));
        const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~CapturedStderr() { Text(); }
    // Ends the capture; what was written.
    QString Text()
    {
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, STDERR_FILENO);
            close(saved);
            saved = -1;
        }
        QFile file(folder.filePath(QStringLiteral("stderr")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir folder;
    int saved = -1;
};

TEST(SettingsProcessTest, WritesTheFileRefusesAreKeptReportedOnceAndStoredByTheNextFlush)
{
    // A write that failed after the busy timeout was dropped without a word: the value read
    // back as before, and nothing told the user that the settings were not saved.
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/settings.sqlite");
    Registry root(kRoot, path);
    WriteLock lock(path);

    CapturedStderr captured;
    root.WriteInt(QStringLiteral("size"), 7);
    root.WriteString(QStringLiteral("name"), QStringLiteral("Größe"));
    root.WriteInt(QStringLiteral("size"), 8);
    auto* step = new Registry(&root, QStringLiteral("0"));
    step->WriteString(QStringLiteral("lastSelection"), QStringLiteral("Uppercase"));
    const QStringList lines = captured.Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("nmr: settings cannot be saved in ") + path)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("database is locked"))) << lines[0].toStdString();

    // The session goes on with what it wrote.
    EXPECT_EQ(root.ReadInt(QStringLiteral("size")), 8);
    EXPECT_EQ(root.ReadString(QStringLiteral("name")), QStringLiteral("Größe"));
    EXPECT_EQ(step->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Uppercase"));
    EXPECT_TRUE(SettingsFile(path).Values(RootKey()).empty());

    lock.Release();
    root.Flush();
    SettingsFile file(path);
    EXPECT_EQ(file.Values(RootKey()), (std::vector<std::string>{"DWORD size=8", "SZ name=Größe", "DWORD NumberOfChildren=1"}));
    EXPECT_EQ(file.Values(ChildKey(0)), std::vector<std::string>{"SZ lastSelection=Uppercase"});
    EXPECT_EQ(Registry(kRoot, path).Child(0)->ReadString(QStringLiteral("lastSelection")), QStringLiteral("Uppercase"));
}

} // namespace
