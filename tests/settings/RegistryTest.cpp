/*
 * Checks Registry, a tree of named settings keys kept in an SQLite file, against what SettingsFile
 * reads from that file directly. The fixture gives each test its own temporary database.
 * RootWithSteps builds a root whose numbered children each hold two values, which is the starting
 * shape for most tests. Comparing the Registry's own reads with the stored rows lets a test tell a
 * value held only in memory from one that reached the file. The tests cover value types and order,
 * read-buffer limits, Init writes, child numbering and reordering, copying, flushing, and stores
 * that cannot be opened or are not databases.
 */
#include "SettingsFile.h"
#include "settings/Registry.h"
#include "support/TemporaryConfigHome.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace {

// Root key name; the tests expect it stored under the path Software\Tavrin\A Nomora, which RootKey
// builds.
const QString kRoot = QStringLiteral("A Nomora");

class RegistryTest : public ::testing::Test {
protected:
    // Keys and Values open a new read-only connection on each call, so they see only what the
    // Registry has already put into the file.
    QString DatabasePath() const { return folder.path() + QStringLiteral("/settings.sqlite"); }
    Strings Keys() const { return SettingsFile(DatabasePath()).Keys(); }
    Strings Values(const QString& keyPath) const { return SettingsFile(DatabasePath()).Values(keyPath); }

    // A root with `steps` children, step i holding "lastSelection" = "step i" and "digits" = i.
    std::unique_ptr<Registry> RootWithSteps(int steps) const
    {
        auto root = std::make_unique<Registry>(kRoot, DatabasePath());
        for (int i = 0; i < steps; ++i) {
            // Each child is allocated with new and is not deleted here; the root reaches it
            // afterwards through ChildCount and Child.
            auto* step = new Registry(root.get(), QString::number(i));
            step->WriteString(QStringLiteral("lastSelection"), QStringLiteral("step %1").arg(i));
            step->WriteInt(QStringLiteral("digits"), i);
        }
        return root;
    }

    // Removed when the fixture is destroyed, and the per-test database goes with it.
    QTemporaryDir folder;
};

TEST_F(RegistryTest, FreshUserGetsAnEmptyRootKeyInTheConfigFolder)
{
    // The constructor without a path uses DefaultDatabasePath, which the assertions tie to the
    // settings file that home provides.
    TemporaryConfigHome home;
    Registry root(kRoot);

    EXPECT_EQ(root.ChildCount(), 0);
    // A fresh root has written no NumberOfChildren yet; ReadInt gives -1 for any missing value,
    // and ReadString gives an empty string.
    EXPECT_EQ(root.ReadInt(QStringLiteral("NumberOfChildren")), -1);
    EXPECT_EQ(root.ReadInt(QStringLiteral("sort")), -1);
    EXPECT_EQ(root.ReadString(QStringLiteral("lastSelection")), QString());
    EXPECT_EQ(Registry::DefaultDatabasePath(), home.SettingsFile());
    // Opening creates the root key row even though it holds no values.
    EXPECT_EQ(SettingsFile(home.SettingsFile()).Keys(), Strings{"Software\\Tavrin\\A Nomora"});
}

TEST_F(RegistryTest, ValuesKeepTheirTypeAndCreationOrderWhenOverwritten)
{
    Registry root(kRoot, DatabasePath());
    root.WriteInt(QStringLiteral("confirm"), 1);
    root.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Uppercase"));
    root.WriteInt(QStringLiteral("sort"), -7);
    // Overwriting with the other type changes the type and value in place: confirm stays first and
    // lastSelection second in the stored order.
    root.WriteString(QStringLiteral("confirm"), QStringLiteral("é≠😀"));
    root.WriteInt(QStringLiteral("lastSelection"), 2147483647);

    EXPECT_EQ(Values(RootKey()),
              (Strings{"SZ confirm=é≠😀", "DWORD lastSelection=2147483647", "DWORD sort=-7"}));
    EXPECT_EQ(root.ReadInt(QStringLiteral("sort")), -7);
    EXPECT_EQ(root.ReadString(QStringLiteral("confirm")), QStringLiteral("é≠😀"));
    // Each entry carries its name, type flag and value, in the same creation order the file shows.
    const std::vector<Registry::Value> values = root.Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FALSE(values[0].isInt);
    EXPECT_TRUE(values[1].isInt);
    EXPECT_EQ(values[1].intValue, 2147483647);
    EXPECT_EQ(values[2].name, QStringLiteral("sort"));
}

TEST_F(RegistryTest, ValueNamesAreCaseSensitive)
{
    Registry root(kRoot, DatabasePath());
    root.WriteInt(QStringLiteral("Start"), 1);
    root.WriteInt(QStringLiteral("start"), 2);
    // These are two separate entries, so a lookup that ignored case would return 2 for both names.
    EXPECT_EQ(root.ReadInt(QStringLiteral("Start")), 1);
    EXPECT_EQ(root.ReadInt(QStringLiteral("start")), 2);
}

// SQLite took a leading U+FEFF of a UTF-16 text for a byte-order mark and dropped it, so a droplet
// value named "\uFEFF" was stored under an empty name, and a text lost its first character.
TEST_F(RegistryTest, TextsStartingWithAByteOrderMarkAreKeptWhole)
{
    const QString bom = QString(QChar(0xFEFF));
    const QString swapped = QString(QChar(0xFFFE));
    {
        Registry root(kRoot, DatabasePath());
        root.WriteString(bom, bom + QStringLiteral("text"));
        root.WriteString(swapped + QStringLiteral("name"), swapped + QStringLiteral("odd"));
        // The first tree is flushed and destroyed, so reread gets both values from the database
        // and not from another object's memory.
        root.Flush();
    }
    Registry reread(kRoot, DatabasePath());
    EXPECT_EQ(reread.ReadString(bom), bom + QStringLiteral("text"));
    EXPECT_EQ(reread.ReadString(swapped + QStringLiteral("name")), swapped + QStringLiteral("odd"));
    const std::vector<Registry::Value> values = reread.Values();
    ASSERT_EQ(values.size(), 2u);
    // The names come back whole as well, and are not reduced to an empty name.
    EXPECT_EQ(values[0].name, bom);
    EXPECT_EQ(values[1].name, swapped + QStringLiteral("name"));
}

TEST_F(RegistryTest, StringsOverTheReadBufferReadAsEmpty)
{
    const struct {
        int length;
        bool readsWhole;
    } cases[] = {{0, true}, {199, true}, {200, false}, {5000, false}};
    Registry root(kRoot, DatabasePath());
    for (const auto& c : cases) {
        const QString text(c.length, QLatin1Char('x'));
        root.WriteString(QStringLiteral("text"), text);
        EXPECT_EQ(root.ReadString(QStringLiteral("text")), c.readsWhole ? text : QString()) << c.length;
        // The store itself keeps the whole text.
        EXPECT_EQ(Values(RootKey()), Strings{"SZ text=" + text.toStdString()}) << c.length;
    }
}

TEST_F(RegistryTest, InitWritesOnlyWhatAFixedSizeReadCannotFind)
{
    const QString longText(256, QLatin1Char('y'));
    const struct {
        const char* stored; // "" for a missing value, "i:N" for a DWORD, else a string
        bool initInt;
        const char* expected;
    } cases[] = {
        {"", true, "DWORD v=9"},
        {"i:3", true, "DWORD v=3"},
        {"ab", true, "DWORD v=9"}, // six bytes do not fit the 4-byte read
        {"a", true, "SZ v=a"},     // four bytes fit: the value stays
        {"", false, "SZ v=default"},
        {"kept", false, "SZ v=kept"},
        {"i:3", false, "DWORD v=3"},
        {"255", false, ""}, // 255 units fit the 512-byte read: kept
        {"256", false, "SZ v=default"},
    };
    for (const auto& c : cases) {
        QTemporaryDir caseFolder;
        const QString path = caseFolder.path() + QStringLiteral("/s.sqlite");
        Registry root(kRoot, path);
        const QString stored = QString::fromUtf8(c.stored);
        std::string expected = c.expected;
        // Each case starts with its own empty database and stores the value in its type before
        // Init decides whether to replace it.
        if (stored.startsWith(QLatin1String("i:")))
            root.WriteInt(QStringLiteral("v"), stored.mid(2).toInt());
        else if (stored == QLatin1String("255") || stored == QLatin1String("256"))
            root.WriteString(QStringLiteral("v"), longText.left(stored.toInt()));
        else if (!stored.isEmpty())
            root.WriteString(QStringLiteral("v"), stored);
        // An empty expected text stands for the long string itself; it is built here because the
        // table holds only C strings.
        if (expected.empty())
            expected = "SZ v=" + longText.left(stored.toInt()).toStdString();

        // InitInt keeps a DWORD or a string small enough for a 4-byte read. InitString keeps any
        // DWORD, and any string that a 512-byte read can hold.
        if (c.initInt)
            root.InitInt(QStringLiteral("v"), 9);
        else
            root.InitString(QStringLiteral("v"), QStringLiteral("default"));
        EXPECT_EQ(SettingsFile(path).Values(RootKey()), Strings{expected}) << c.stored << " init int " << c.initInt;
    }
}

TEST_F(RegistryTest, StringTableOverloadsUseTheEntryText)
{
    Registry root(kRoot, DatabasePath());
    // The integer overloads look the value name up by number, so a write through 76 can be read
    // back under the plain name it resolves to.
    root.WriteInt(76, 3);
    root.WriteString(27, QStringLiteral("Uppercase"));
    EXPECT_EQ(root.ReadInt(QStringLiteral("renameKind")), 3);
    EXPECT_EQ(root.ReadString(27), QStringLiteral("Uppercase"));
    EXPECT_EQ(root.ReadInt(76), 3);
    // MakeKeyName puts the prefix in front of the same entry text.
    EXPECT_EQ(MakeKeyName(QStringLiteral("Uppercase_"), 76), QStringLiteral("Uppercase_renameKind"));
}

TEST_F(RegistryTest, ChildrenAppendThemselvesAndReloadFromNumberOfChildren)
{
    // The returned root is destroyed at once; its keys and values stay in the file for the reload.
    RootWithSteps(3);
    EXPECT_EQ(Keys(), (Strings{"Software\\Tavrin\\A Nomora", "Software\\Tavrin\\A Nomora\\0",
                               "Software\\Tavrin\\A Nomora\\1", "Software\\Tavrin\\A Nomora\\2"}));
    // The count is the root's only value, and the reload uses it to recreate children 0 to 2.
    EXPECT_EQ(Values(RootKey()), Strings{"DWORD NumberOfChildren=3"});

    Registry reloaded(kRoot, DatabasePath());
    ASSERT_EQ(reloaded.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reloaded.Child(i)->Name(), QString::number(i));
        EXPECT_EQ(reloaded.Child(i)->Parent(), &reloaded);
        EXPECT_EQ(reloaded.Child(i)->ReadString(QStringLiteral("lastSelection")), QStringLiteral("step %1").arg(i));
        EXPECT_EQ(reloaded.Child(i)->ReadInt(QStringLiteral("digits")), i);
    }
}

TEST_F(RegistryTest, RemovingTheMiddleStepMovesTheLaterOneDown)
{
    auto root = RootWithSteps(3);
    Registry* first = root->Child(0);
    Registry* middle = root->Child(1);
    // Removal keeps the child objects and shifts the values down: key 1 receives key 2's values,
    // and the last key is deleted.
    root->RemoveChild(middle);

    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Child(0), first);
    EXPECT_EQ(root->Child(1), middle); // the object stays and carries the third step's values
    EXPECT_EQ(Values(ChildKey(0)), (Strings{"SZ lastSelection=step 0", "DWORD digits=0"}));
    EXPECT_EQ(Values(ChildKey(1)), (Strings{"SZ lastSelection=step 2", "DWORD digits=2"}));
    EXPECT_EQ(Values(RootKey()), Strings{"DWORD NumberOfChildren=2"});
    EXPECT_EQ(Keys(), (Strings{"Software\\Tavrin\\A Nomora", "Software\\Tavrin\\A Nomora\\0",
                               "Software\\Tavrin\\A Nomora\\1"}));
}

TEST_F(RegistryTest, RemovingKeepsValuesTheLaterStepLacks)
{
    auto root = RootWithSteps(2);
    root->Child(0)->WriteInt(QStringLiteral("Uppercase_renameKind"), 2);
    // Removal copies the later step's values over the earlier ones but deletes no value, so a
    // value that only the removed step had survives in key 0.
    root->RemoveChild(root->Child(0));

    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(Values(ChildKey(0)),
              (Strings{"SZ lastSelection=step 1", "DWORD digits=1", "DWORD Uppercase_renameKind=2"}));
}

TEST_F(RegistryTest, RemovingTheLastStepDeletesItsKey)
{
    auto root = RootWithSteps(2);
    // Removing the last step only drops its key, because no later values need to move.
    root->RemoveChild(root->Child(1));
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(Values(ChildKey(0)), (Strings{"SZ lastSelection=step 0", "DWORD digits=0"}));
    EXPECT_EQ(Keys(), (Strings{"Software\\Tavrin\\A Nomora", "Software\\Tavrin\\A Nomora\\0"}));
}

TEST_F(RegistryTest, RemoveAllChildrenLeavesTheRootAlone)
{
    auto root = RootWithSteps(3);
    root->WriteInt(QStringLiteral("sort"), 4);
    root->RemoveAllChildren();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(Keys(), Strings{"Software\\Tavrin\\A Nomora"});
    // The count is overwritten in place, so it stays ahead of sort in creation order.
    EXPECT_EQ(Values(RootKey()), (Strings{"DWORD NumberOfChildren=0", "DWORD sort=4"}));
}

TEST_F(RegistryTest, MovingAStepExchangesItsValuesWithTheNeighbour)
{
    auto root = RootWithSteps(3);
    root->MoveChildUp(root->Child(2));
    EXPECT_EQ(Values(ChildKey(1)), (Strings{"SZ lastSelection=step 2", "DWORD digits=2"}));
    EXPECT_EQ(Values(ChildKey(2)), (Strings{"SZ lastSelection=step 1", "DWORD digits=1"}));

    // After the first move key 1 holds step 2, so moving key 0 down brings step 2's values to the
    // front.
    root->MoveChildDown(root->Child(0));
    EXPECT_EQ(Values(ChildKey(0)), (Strings{"SZ lastSelection=step 2", "DWORD digits=2"}));
    EXPECT_EQ(Values(ChildKey(1)), (Strings{"SZ lastSelection=step 0", "DWORD digits=0"}));

    // The temporary fourth step is gone again.
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(Values(RootKey()), Strings{"DWORD NumberOfChildren=3"});
    EXPECT_EQ(Keys().size(), 4u);
}

TEST_F(RegistryTest, MovingCopiesAValueOnlyOneStepHasIntoBoth)
{
    auto root = RootWithSteps(2);
    root->Child(1)->WriteString(QStringLiteral("Regex_pattern"), QStringLiteral("a+"));
    // The exchange copies values without deleting, so Regex_pattern, set only on key 1, ends up in
    // both keys.
    root->MoveChildUp(root->Child(1));
    EXPECT_EQ(Values(ChildKey(0)),
              (Strings{"SZ lastSelection=step 1", "DWORD digits=1", "SZ Regex_pattern=a+"}));
    EXPECT_EQ(Values(ChildKey(1)),
              (Strings{"SZ lastSelection=step 0", "DWORD digits=0", "SZ Regex_pattern=a+"}));
}

TEST_F(RegistryTest, PruneStopsAtTheFirstMissingStrayKey)
{
    auto root = RootWithSteps(2);
    {
        // Another tree on the same file leaves keys "2", "3" and "5" behind.
        Registry other(kRoot, DatabasePath());
        // Each new child adds its key and raises NumberOfChildren in the shared file, while root
        // still counts two children.
        for (const char* name : {"2", "3", "5"})
            new Registry(&other, QString::fromLatin1(name));
    }
    // Pruning deletes stray keys numbered from the child count upward and stops at the first
    // missing number: 2 and 3 go, 4 does not exist, so 5 stays.
    root->PruneChildKeys();

    EXPECT_EQ(Keys(), (Strings{"Software\\Tavrin\\A Nomora", "Software\\Tavrin\\A Nomora\\0",
                               "Software\\Tavrin\\A Nomora\\1", "Software\\Tavrin\\A Nomora\\5"}));
    // The other tree raised the stored count to 5; pruning writes the root's own count of 2 back.
    EXPECT_EQ(Values(RootKey()), Strings{"DWORD NumberOfChildren=2"});
}

TEST_F(RegistryTest, CopyingAddsAndOverwritesButNeverDeletes)
{
    Registry source(kRoot, DatabasePath());
    // A second root in the same file, stored under Software\Tavrin\Backup.
    Registry destination(QStringLiteral("Backup"), DatabasePath());
    // Longer names and texts than a fixed enumeration buffer would carry.
    const QString longName = QStringLiteral("name_") + QString(300, QLatin1Char('n'));
    const QString longText(1000, QLatin1Char('t'));
    destination.WriteInt(QStringLiteral("onlyHere"), 1);
    destination.WriteInt(QStringLiteral("sort"), 1);
    source.WriteInt(QStringLiteral("sort"), 5);
    source.WriteString(longName, longText);
    // sort is overwritten with 5, onlyHere is kept, and the long entry is added after them.
    source.CopyValuesTo(destination);

    EXPECT_EQ(Values(QStringLiteral("Software\\Tavrin\\Backup")),
              (Strings{"DWORD onlyHere=1", "DWORD sort=5", "SZ " + longName.toStdString() + "=" + longText.toStdString()}));
}

TEST_F(RegistryTest, AChildKeyIsNamedAfterItsParentAlone)
{
    auto root = RootWithSteps(2);
    // The key path joins only the direct parent's name with the child's, so this grandchild lands
    // at Software\Tavrin\1\0.
    auto* grandchild = new Registry(root->Child(1), QStringLiteral("0"));
    grandchild->WriteInt(QStringLiteral("x"), 1);
    EXPECT_EQ(Values(QStringLiteral("Software\\Tavrin\\1\\0")), Strings{"DWORD x=1"});
    // Adding the grandchild writes NumberOfChildren=1 into step 1's own key, after its two values.
    EXPECT_EQ(Values(ChildKey(1)), (Strings{"SZ lastSelection=step 1", "DWORD digits=1", "DWORD NumberOfChildren=1"}));
}

TEST_F(RegistryTest, FlushPutsTheWritesIntoTheDatabaseFileItself)
{
    Registry root(kRoot, DatabasePath());
    root.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Uppercase"));
    root.Flush();
    // The database file alone, without its write-ahead log, already holds the value.
    const QString copy = folder.path() + QStringLiteral("/copy.sqlite");
    ASSERT_TRUE(QFile::copy(DatabasePath(), copy));
    SettingsFile copied(copy);
    EXPECT_EQ(copied.Values(RootKey()), Strings{"SZ lastSelection=Uppercase"});
    // The copied file must also pass SQLite's integrity check, not just show the row.
    EXPECT_EQ(copied.IntegrityCheck(), "ok");
}

TEST_F(RegistryTest, AnUnopenableStoreReadsDefaultsAndIgnoresWrites)
{
    // XDG_CONFIG_HOME names a file, so no folder can be made for the store.
    TemporaryConfigHome restore; // puts the variable back afterwards
    QFile blocker(folder.path() + QStringLiteral("/config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Only this process's environment changes; the Registry below opens its default store from it.
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toLocal8Bit());

    // With the store unopenable, writes are dropped and reads return the missing-value defaults:
    // -1 and an empty string.
    Registry root(kRoot);
    root.WriteInt(QStringLiteral("sort"), 3);
    root.WriteString(QStringLiteral("lastSelection"), QStringLiteral("Uppercase"));
    root.InitInt(QStringLiteral("confirm"), 1);
    root.Flush();
    EXPECT_EQ(root.ReadInt(QStringLiteral("sort")), -1);
    EXPECT_EQ(root.ReadString(QStringLiteral("lastSelection")), QString());
    EXPECT_TRUE(root.Values().empty());

    // The tree still works in memory.
    new Registry(&root, QStringLiteral("0"));
    new Registry(&root, QStringLiteral("1"));
    root.MoveChildDown(root.Child(0));
    root.RemoveChild(root.Child(0));
    root.PruneChildKeys();
    EXPECT_EQ(root.ChildCount(), 1);
    // The blocking file stays empty, so no write reached it.
    EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0);
}

TEST_F(RegistryTest, AFileThatIsNoDatabaseIsLeftUntouched)
{
    const QByteArray content = "not a database, but the user's own file\n";
    QFile file(DatabasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    {
        Registry root(kRoot, DatabasePath());
        root.WriteInt(QStringLiteral("sort"), 3);
        // The file is not accepted as a database, so the write is dropped and the read falls back
        // to -1.
        EXPECT_EQ(root.ReadInt(QStringLiteral("sort")), -1);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The user's bytes must come back unchanged, so the store must not overwrite or recreate a
    // file it cannot read.
    EXPECT_EQ(file.readAll(), content);
}

} // namespace
