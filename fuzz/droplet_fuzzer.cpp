// A droplet file of any bytes read into a scratch settings tree; whatever the reader kept must be
// written as a droplet and read back as the very same tree.

#include "FuzzCheck.h"
#include "settings/Droplet.h"
#include "settings/ErrorReporter.h"
#include "settings/LegacyNameTable.h"
#include "settings/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

class CountingReporter : public ErrorReporter {
public:
    void ShowError(const QString& message) override
    {
        ++count;
        last = message;
    }
    QString last;
    int count = 0;
};

struct Node {
    std::vector<Registry::Value> values;
    std::vector<std::vector<Registry::Value>> steps;
};

bool Same(const std::vector<Registry::Value>& a, const std::vector<Registry::Value>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Registry::Value& x, const Registry::Value& y) {
        return x.name == y.name && x.isInt == y.isInt && (x.isInt ? x.intValue == y.intValue : x.text == y.text);
    });
}

Node Snapshot(const Registry& root)
{
    Node node{root.Values(), {}};
    for (int i = 0; i < root.ChildCount(); ++i)
        node.steps.push_back(root.Child(i)->Values());
    return node;
}

// A value stored under an older name of the legacy tables before "ProduceNumberedList_step" is read
// back under the current names: the one kind of tree a droplet does not reproduce.
bool Reproducible(const std::vector<Registry::Value>& values)
{
    const LegacyNameTable& legacy = LegacyNameTable::Instance();
    for (const Registry::Value& value : values) {
        if (value.name == QLatin1String("ProduceNumberedList_step"))
            return true;
        if (legacy.IntegerNames(value.name) != QStringList{value.name} || legacy.StringNames(value.name) != QStringList{value.name})
            return false;
    }
    return true;
}

void Empty(Registry& root)
{
    root.RemoveAllChildren();
    root.PruneChildKeys();
    for (const Registry::Value& value : root.Values())
        root.DeleteValue(value.name);
}

struct Scratch {
    // The droplet files in memory when the system has /dev/shm, the two trees in SQLite's own
    // in-memory databases: every input writes them many times over.
    QTemporaryDir folder{QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/nmr-fuzz-XXXXXX") : QString()};
    std::unique_ptr<Registry> read{new Registry(QStringLiteral("A Nomora"), QStringLiteral(":memory:"))};
    std::unique_ptr<Registry> reread{new Registry(QStringLiteral("A Nomora"), QStringLiteral(":memory:"))};
};

} // namespace

// Every value written commits a transaction of its own, and each one first copies the pages it
// changes into a rollback journal; a tree the fuzzer throws away needs none (a fifth of the time).
// Nor memory statistics, whose lock is taken on every allocation.
int WithoutJournal(sqlite3* db, char**, const sqlite3_api_routines*)
{
    return sqlite3_exec(db, "PRAGMA journal_mode = OFF", nullptr, nullptr, nullptr);
}

// SQLite's own blocks come from the C library's allocator, past AddressSanitizer's: the system's
// SQLite has no lookaside, so each statement step takes and returns blocks of its own, and the
// sanitizer's allocator spent 38% of this target's time on them. SQLite is not what this target
// checks; every block of our code still goes through the sanitizer. A size header as SQLite's own
// allocator keeps, 16 bytes to keep the blocks' alignment.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void __libc_free(void*);

namespace {
constexpr size_t kHeader = 16;

void* Block(void* raw, int size)
{
    if (raw == nullptr)
        return nullptr;
    *static_cast<sqlite3_int64*>(raw) = size;
    return static_cast<char*>(raw) + kHeader;
}

void* Raw(void* block)
{
    return static_cast<char*>(block) - kHeader;
}

const sqlite3_mem_methods kLibcMemory = {
    [](int size) { return Block(__libc_malloc(static_cast<size_t>(size) + kHeader), size); },
    [](void* block) { __libc_free(Raw(block)); },
    [](void* block, int size) { return Block(__libc_realloc(Raw(block), static_cast<size_t>(size) + kHeader), size); },
    [](void* block) { return static_cast<int>(*static_cast<sqlite3_int64*>(Raw(block))); },
    [](int size) { return (size + 7) & ~7; },
    [](void*) { return SQLITE_OK; },
    [](void*) {},
    nullptr,
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    sqlite3_config(SQLITE_CONFIG_MALLOC, &kLibcMemory);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WithoutJournal));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scratch scratch;
    const QString input = scratch.folder.filePath("input.dpt");
    const QString output = scratch.folder.filePath("output.dpt");
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    Empty(*scratch.read);
    Empty(*scratch.reread);

    CountingReporter errors;
    const bool clean = LoadDroplet(*scratch.read, input, errors);
    FUZZ_CHECK(clean == (errors.count == 0));

    const Node first = Snapshot(*scratch.read);
    for (const auto& step : first.steps)
        FUZZ_CHECK(!step.empty()); // a step of nothing is no step

    if (!Reproducible(first.values) || !std::all_of(first.steps.begin(), first.steps.end(), Reproducible))
        return 0;
    CountingReporter writeErrors;
    if (!WriteDroplet(*scratch.read, output, writeErrors))
        std::fprintf(stderr, "%s\n", qPrintable(writeErrors.last));
    FUZZ_CHECK(writeErrors.count == 0);
    CountingReporter rereadErrors;
    FUZZ_CHECK(LoadDroplet(*scratch.reread, output, rereadErrors));
    const Node second = Snapshot(*scratch.reread);
    FUZZ_CHECK(Same(first.values, second.values));
    FUZZ_CHECK(first.steps.size() == second.steps.size());
    for (size_t i = 0; i < first.steps.size() && i < second.steps.size(); ++i)
        FUZZ_CHECK(Same(first.steps[i], second.steps[i]));
    return 0;
}
