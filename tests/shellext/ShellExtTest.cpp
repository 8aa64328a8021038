// libNmrExt.so loaded with dlopen and called as the file manager calls it.
#include "LoadedExtension.h"
#include "com/ShellSide.h"
#include "support/ModalAnswerer.h"
#include "support/ShellListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

std::vector<std::u16string> U16(const QStringList& paths)
{
    std::vector<std::u16string> result;
    for (const QString& path : paths)
        result.push_back(path.toStdU16String());
    return result;
}

QString MenuText(const MenuItems::Item& item)
{
    return QString::fromStdU16String(item.text);
}

// Selects the paths and chooses the command: Initialize, QueryContextMenu, InvokeCommand.
HRESULT ChooseCommand(LoadedExtension& extension, const QStringList& paths, IDataObject* data = nullptr)
{
    // A missing object is reported as E_FAIL, so tests that ignore the result still go on to the
    // ReapStartedHosts check.
    auto* init = extension.Create<IShellExtInit>(IID_IShellExtInit);
    if (!init)
        return E_FAIL;
    // Data passed in stays owned by the caller; data made here is released right after Initialize,
    // which keeps a reference of its own, so the selection stays alive for InvokeCommand.
    IDataObject* selection = data ? data : FileListDataObject::Create(U16(paths));
    init->Initialize(nullptr, selection, nullptr);
    if (!data)
        selection->Release();
    IContextMenu* menu = nullptr;
    init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(&menu));
    init->Release();
    MenuItems items;
    // With idCmdFirst 100 the command sits at id 100, but InvokeCommand names it by its offset 0
    // through MAKEINTRESOURCEA; a verb given as a string is refused.
    menu->QueryContextMenu(&items, 0, 100, 200, CMF_NORMAL);
    CMINVOKECOMMANDINFO info{};
    info.cbSize = sizeof info;
    info.lpVerb = MAKEINTRESOURCEA(0);
    const HRESULT result = menu->InvokeCommand(&info);
    menu->Release();
    return result;
}

// Loads the droplet and drops the data: Load, DragEnter, DragOver, Drop.
HRESULT DropOn(LoadedExtension& extension, const QString& droplet, IDataObject* data, DWORD* enterEffect = nullptr)
{
    auto* persist = extension.Create<IPersistFile>(IID_IPersistFile);
    persist->Load(droplet.toStdU16String().c_str(), 0);
    IDropTarget* target = nullptr;
    persist->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
    persist->Release();
    DWORD effect = 0;
    // DragEnter's effect is copied out before DragOver overwrites it, because DragOver reports a
    // copy even for data without files and would hide DragEnter's answer.
    target->DragEnter(data, 0, POINTL{5, 5}, &effect);
    if (enterEffect)
        *enterEffect = effect;
    target->DragOver(0, POINTL{6, 6}, &effect);
    const HRESULT result = target->Drop(data, 0, POINTL{6, 6}, &effect);
    target->Release();
    return result;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members are built in order: temp first, then TMP pointed at it, then the extension; destruction
// runs backwards, so hosts are reaped before TMP is restored and the folder removed.
class ShellExtension : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(extension.Loaded()); }

    QTemporaryDir temp;
    TemporaryFolderVariables variables{QFile::encodeName(temp.path())};
    LoadedExtension extension;
};

} // namespace

// The rows show which values of the low four bits add the command: 0, CMF_EXPLORE and CMF_EXPLORE
// | CMF_DEFAULTONLY do, the others do not.
TEST_F(ShellExtension, QueryContextMenuAddsTheCommandOnlyForTheRightFlags)
{
    const struct {
        UINT flags;
        bool adds;
    } rows[] = {
        {0, true}, {CMF_EXPLORE, true}, {CMF_EXPLORE | CMF_DEFAULTONLY, true},
        {CMF_DEFAULTONLY, false}, {CMF_VERBSONLY, false}, {CMF_EXPLORE | CMF_VERBSONLY, false}, {CMF_NOVERBS, false},
        {0x100, true}, // only the low four bits count
    };
    auto* menu = extension.Create<IContextMenu>(IID_IContextMenu);
    ASSERT_NE(menu, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flags);
        MenuItems items;
        items.InsertMenuItem(0, MF_BYPOSITION, 1, u"Open");
        items.InsertMenuItem(1, MF_BYPOSITION, 2, u"Copy");
        // Inserting at position 1 with ids from 40 puts the command between Open and Copy; a
        // result of 1 is the count of ids used.
        const HRESULT result = menu->QueryContextMenu(&items, 1, 40, 90, row.flags);
        if (!row.adds) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(items.items.size(), 2u);
            continue;
        }
        EXPECT_EQ(result, 1);
        // Open, separator, command, separator, Copy: the command is wrapped in separators of its
        // own.
        ASSERT_EQ(items.items.size(), 5u);
        EXPECT_EQ(MenuText(items.items[0]), "Open");
        EXPECT_EQ(items.items[1].flags, MF_SEPARATOR);
        EXPECT_EQ(items.items[2].flags, MF_STRING);
        EXPECT_EQ(items.items[2].id, 40u);
        EXPECT_EQ(MenuText(items.items[2]), "No&mora...");
        EXPECT_EQ(items.items[3].flags, MF_SEPARATOR);
        EXPECT_EQ(MenuText(items.items[4]), "Copy");
    }
    menu->Release();
}

// "Renames a list of files" is 23 units and needs 24 with its terminator, so a size of 23 leaves
// the buffer untouched; every row still returns S_OK.
TEST_F(ShellExtension, HelpTextOnlyForTheUnicodeRequestOfCommandZero)
{
    auto* menu = extension.Create<IContextMenu>(IID_IContextMenu);
    const struct {
        const char* label;
        UINT_PTR command;
        UINT type;
        UINT size;
        QString expected;
    } rows[] = {
        {"unicode help text", 0, GCS_HELPTEXTW, 64, "Renames a list of files"},
        {"upper bits of the offset ignored", 0x10000, GCS_HELPTEXTW, 64, "Renames a list of files"},
        {"ANSI help text", 0, GCS_HELPTEXTA, 64, "untouched"},
        {"verb", 0, GCS_VERBW, 64, "untouched"},
        {"another command", 1, GCS_HELPTEXTW, 64, "untouched"},
        {"buffer too small for the whole text", 0, GCS_HELPTEXTW, 23, "untouched"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        char16_t buffer[64] = u"untouched";
        // The buffer is passed as LPSTR whatever the type, and its size counts UTF-16 units.
        EXPECT_EQ(menu->GetCommandString(row.command, row.type, nullptr, reinterpret_cast<LPSTR>(buffer), row.size), S_OK);
        EXPECT_EQ(QString::fromUtf16(buffer), row.expected);
    }
    menu->Release();
}

TEST_F(ShellExtension, ObjectsLiveUntilTheirLastReleaseAndThenTheLibraryMayUnload)
{
    // Preset to a non-null value so each failing call is seen to write null.
    void* object = reinterpret_cast<void*>(1);
    const CLSID other{0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(extension.getClassObject(other, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    // Fault: a factory asked for an interface it lacks stayed alive and the library never unloaded.
    EXPECT_EQ(extension.getClassObject(CLSID_NmrShellExt, IID_IContextMenu, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(extension.canUnloadNow(), S_OK);

    IClassFactory* factory = nullptr;
    ASSERT_EQ(extension.getClassObject(CLSID_NmrShellExt, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(extension.canUnloadNow(), S_FALSE);
    EXPECT_EQ(factory->LockServer(1), S_OK);
    IUnknown* outer = factory;
    // A non-null outer object means aggregation, which the factory refuses; asking CreateInstance
    // for IClassFactory gives E_NOINTERFACE.
    EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);

    IShellExtInit* init = nullptr;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init)), S_OK);
    // The factory's count was only this reference, so it goes to 0 here.
    EXPECT_EQ(factory->Release(), 0u);
    EXPECT_EQ(extension.canUnloadNow(), S_FALSE); // the extension object still lives

    void* unknown = nullptr;
    void* menu = nullptr;
    void* drop = nullptr;
    void* persist = nullptr;
    // IUnknown must come back as the very pointer of init, the identity rule COM callers compare
    // on.
    EXPECT_EQ(init->QueryInterface(IID_IUnknown, &unknown), S_OK);
    EXPECT_EQ(unknown, static_cast<void*>(init));
    EXPECT_EQ(init->QueryInterface(IID_IContextMenu, &menu), S_OK);
    EXPECT_EQ(init->QueryInterface(IID_IDropTarget, &drop), S_OK);
    EXPECT_EQ(init->QueryInterface(IID_IPersistFile, &persist), S_OK);
    EXPECT_EQ(init->QueryInterface(IID_IDataObject, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    CLSID classId{};
    // The object only loads a droplet: it has no class id to give, is never dirty and refuses to
    // save.
    EXPECT_EQ(static_cast<IPersistFile*>(persist)->GetClassID(&classId), E_FAIL);
    EXPECT_EQ(static_cast<IPersistFile*>(persist)->IsDirty(), S_FALSE);
    EXPECT_EQ(static_cast<IPersistFile*>(persist)->Save(u"/x", 1), E_FAIL);

    // The selection is held with a reference of its own until the object goes.
    IDataObject* data = FileListDataObject::Create({u"/a"});
    EXPECT_EQ(init->Initialize(nullptr, data, nullptr), S_OK);
    // Three references: one from Create, one taken by Initialize and this AddRef; the Release
    // below brings it back to 2.
    EXPECT_EQ(data->AddRef(), 3u);
    data->Release();

    // All interfaces share one count: init's 1 plus the four QueryInterface calls make 5, so the
    // releases return 4, 3, 2, 1.
    EXPECT_EQ(static_cast<IUnknown*>(unknown)->Release(), 4u);
    EXPECT_EQ(static_cast<IContextMenu*>(menu)->Release(), 3u);
    EXPECT_EQ(static_cast<IDropTarget*>(drop)->Release(), 2u);
    EXPECT_EQ(static_cast<IPersistFile*>(persist)->Release(), 1u);
    EXPECT_EQ(extension.canUnloadNow(), S_FALSE);
    EXPECT_EQ(init->Release(), 0u);
    // Only when the last object is gone may the library unload.
    EXPECT_EQ(extension.canUnloadNow(), S_OK);
    EXPECT_EQ(data->Release(), 0u); // the object let go of the selection
}

TEST_F(ShellExtension, TheCommandWritesTheListAndStartsNmrFromItsFolder)
{
    // Collects the texts and captions of any message the extension shows, so an empty list proves
    // no error was raised.
    ModalAnswerer boxes;
    EXPECT_EQ(ChooseCommand(extension, {"/a b/x.txt", "/y"}), S_OK);
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    const QStringList arguments = extension.StandInArguments();
    ASSERT_EQ(arguments.size(), 1) << arguments.join(' ').toStdString();
    const QFileInfo list(arguments[0]);
    EXPECT_EQ(list.absolutePath(), temp.path());
    // The list file is made in the folder named by TMP, named nmr followed by six letters or
    // digits.
    EXPECT_TRUE(QRegularExpression("^nmr[A-Za-z0-9]{6}$").match(list.fileName()).hasMatch()) << list.fileName().toStdString();
    // Byte-order mark FF FE, then UTF-16LE: "/a b/x.txt" is 10 units or 20 bytes, each line feed 2
    // and "/y" 4, so 2 + 20 + 2 + 4 + 2 = 30 bytes.
    EXPECT_EQ(ReadAll(list.filePath()), QByteArray("\xFF\xFE/\0a\0 \0b\0/\0x\0.\0t\0x\0t\0\n\0/\0y\0\n\0", 30));
    // The mask keeps only the permission bits, which must be read and write for the owner alone.
    EXPECT_EQ(list.permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(ShellExtension, EveryPathIsWrittenWholeAndPassedWithoutAShell)
{
    // Quotes, a leading dash and shell syntax would change meaning if a shell or argument parser
    // saw them; the file pwned checked below would appear in the current folder if the name were
    // run by a shell.
    QStringList paths{"/x/with space", "/x/\"quoted\" 'too'", "/x/-leading dash", "/x/$(touch pwned);`id`|&",
                      "/x/Müsik/ü €.mp3", QString::fromStdU16String(u"/x/caf\xDCE9.txt") /* invalid UTF-8, escaped */,
                      "/x/" + QString(4000, 'n')};
    // 3000 more paths make the list long, yet Nmr still gets a single argument, the list file's
    // path.
    for (int i = 0; i < 3000; ++i)
        paths << QStringLiteral("/many/file %1.jpg").arg(i);
    ChooseCommand(extension, paths);
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    const QStringList arguments = extension.StandInArguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_EQ(ReadAll(arguments[0]), ShellListFile(paths));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("pwned")));
}

TEST_F(ShellExtension, APathHoldingALineFeedTravelsWhole)
{
    ModalAnswerer boxes;
    const QStringList paths{"/x/a.txt", "/x/two\nlines.txt"};
    ChooseCommand(extension, paths);
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    EXPECT_TRUE(boxes.Captions().isEmpty());
    const QStringList arguments = extension.StandInArguments();
    ASSERT_EQ(arguments.size(), 1);
    // The line feed inside the name is U+DC0A in the list (0A DC), the one after each path 0A 00.
    EXPECT_EQ(ReadAll(arguments[0]), QByteArray("\xFF\xFE/\0x\0/\0a\0.\0t\0x\0t\0\n\0/\0x\0/\0t\0w\0o\0\n\xDC"
                                                "l\0i\0n\0e\0s\0.\0t\0x\0t\0\n\0", 54));
}

TEST_F(ShellExtension, AVerbGivenAsAStringIsRefused)
{
    auto* init = extension.Create<IShellExtInit>(IID_IShellExtInit);
    IDataObject* data = FileListDataObject::Create({u"/a"});
    init->Initialize(nullptr, data, nullptr);
    data->Release();
    IContextMenu* menu = nullptr;
    init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(&menu));
    init->Release();
    // A string verb, an offset with no command, and 0x10000, which has bits above the low 16 and
    // so is not an integer verb under the MAKEINTRESOURCE convention.
    for (LPCSTR verb : {static_cast<LPCSTR>("nomora"), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(0x10000)}) {
        CMINVOKECOMMANDINFO info{};
        info.lpVerb = verb;
        EXPECT_EQ(menu->InvokeCommand(&info), E_INVALIDARG);
    }
    menu->Release();
    EXPECT_EQ(extension.ReapStartedHosts(), 0);
}

TEST_F(ShellExtension, DataWithoutFilesStartsNothing)
{
    ModalAnswerer boxes;
    // Two kinds of data without files: one made with false as its second argument and one with an
    // empty list.
    IDataObject* none = FileListDataObject::Create({}, false);
    IDataObject* empty = FileListDataObject::Create({});
    EXPECT_EQ(ChooseCommand(extension, {}, none), S_OK);
    EXPECT_EQ(ChooseCommand(extension, {}, empty), S_OK);
    // Preset to 99 so DragEnter is seen to write DROPEFFECT_NONE.
    DWORD effect = 99;
    EXPECT_EQ(DropOn(extension, "/d/photos.dpt", none, &effect), E_FAIL);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(DropOn(extension, "/d/photos.dpt", empty, &effect), E_FAIL);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    none->Release();
    empty->Release();
    EXPECT_EQ(extension.ReapStartedHosts(), 0);
    // A refused selection leaves no list file behind in the TMP folder.
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(ShellExtension, ADropOnADropletStartsNmrWithTheDropletAndTheList)
{
    IDataObject* data = FileListDataObject::Create({u"/home/u/x.txt", u"/home/u/y"});
    DWORD effect = 0;
    // The quotes and spaces in the droplet path must reach Nmr in a single argument.
    EXPECT_EQ(DropOn(extension, "/Drops/photos \"2\".dpt", data, &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    data->Release();
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    const QStringList arguments = extension.StandInArguments();
    ASSERT_EQ(arguments.size(), 4);
    // The order is fixed: -droplet and its path, then -file and the list file's path.
    EXPECT_EQ(arguments.mid(0, 3), (QStringList{"-droplet", "/Drops/photos \"2\".dpt", "-file"}));
    EXPECT_EQ(QFileInfo(arguments[3]).absolutePath(), temp.path());
    EXPECT_EQ(ReadAll(arguments[3]), ShellListFile({"/home/u/x.txt", "/home/u/y"}));

    // DragOver reports a copy even for data without files.
    auto* target = extension.Create<IDropTarget>(IID_IDropTarget);
    effect = 0;
    EXPECT_EQ(target->DragOver(0, POINTL{0, 0}, &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    EXPECT_EQ(target->DragLeave(), S_OK);
    target->Release();
}

TEST_F(ShellExtension, ADropletPathPastTheLimitIsRefusedNeverCut)
{
    ModalAnswerer boxes;
    // One slash, 254 d's and ".dpt" make 259 units; one d more makes 260, the first length
    // refused.
    const QString longest = "/" + QString(254, 'd') + ".dpt";  // 259 units
    const QString tooLong = "/" + QString(255, 'd') + ".dpt";  // 260 units
    auto* persist = extension.Create<IPersistFile>(IID_IPersistFile);
    EXPECT_EQ(persist->Load(longest.toStdU16String().c_str(), 0), S_OK);
    EXPECT_EQ(persist->Load(tooLong.toStdU16String().c_str(), 0), E_FILENAME_TOO_LONG);
    EXPECT_EQ(boxes.Texts(), QStringList{"The droplet path is too long: " + tooLong});
    IDropTarget* target = nullptr;
    persist->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&target));
    persist->Release();
    IDataObject* data = FileListDataObject::Create({u"/a"});
    DWORD effect = 0;
    // A refused Load also drops the droplet loaded before it, so Drop has nothing to run.
    EXPECT_EQ(target->Drop(data, 0, POINTL{0, 0}, &effect), E_FAIL); // not the earlier droplet either
    data->Release();
    target->Release();
    EXPECT_EQ(extension.ReapStartedHosts(), 0);

    IDataObject* again = FileListDataObject::Create({u"/a"});
    EXPECT_EQ(DropOn(extension, longest, again), S_OK);
    again->Release();
    ASSERT_EQ(extension.ReapStartedHosts(), 1);
    // Index 1 is the path after -droplet: 259 units arrive whole.
    EXPECT_EQ(extension.StandInArguments().value(1), longest);
}

// No fixture, so each block sets TMP for itself and restores it before the next one.
TEST(ShellExtensionTemporaryFolder, AMissingFolderFallsBackAndAnUnusableOneIsReported)
{
    LoadedExtension extension;
    ASSERT_TRUE(extension.Loaded());
    QTemporaryDir fallback;
    {
        // $TMP names no folder: $TMPDIR is used.
        TemporaryFolderVariables variables(QFile::encodeName(fallback.path() + "/missing"), QFile::encodeName(fallback.path()));
        ChooseCommand(extension, {"/a"});
        ASSERT_EQ(extension.ReapStartedHosts(), 1);
        EXPECT_EQ(QFileInfo(extension.StandInArguments().value(0)).absolutePath(), fallback.path());
    }
    {
        // A folder where no file can be made, not even by root.
        TemporaryFolderVariables variables("/proc");
        ModalAnswerer boxes;
        EXPECT_EQ(ChooseCommand(extension, {"/a"}), S_OK);
        IDataObject* data = FileListDataObject::Create({u"/a"});
        EXPECT_EQ(DropOn(extension, "/d.dpt", data), S_OK);
        data->Release();
        EXPECT_EQ(boxes.Texts(), (QStringList{"Unable to create temporary file", "Unable to create temporary file"}));
        EXPECT_EQ(boxes.Captions(), (QStringList{"Error", "Error"}));
        EXPECT_EQ(extension.ReapStartedHosts(), 0);
    }
}

TEST(ShellExtensionTemporaryFolder, AWriteThatFailsIsReportedAndNmrIsNotStarted)
{
    LoadedExtension extension;
    ASSERT_TRUE(extension.Loaded());
    QTemporaryDir temp;
    TemporaryFolderVariables variables(QFile::encodeName(temp.path()));
    ModalAnswerer boxes;
    // A file size limit stands in for a full disk: the mark and the first path fit, the second not.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // The mark is 2 bytes and "/ab" with its line feed 4 units or 8 bytes, so 10 bytes hold
    // exactly those; "/cd" does not fit.
    limited.rlim_cur = 2 + 2 * 4;
    setrlimit(RLIMIT_FSIZE, &limited);
    ChooseCommand(extension, {"/ab", "/cd"});
    IDataObject* data = FileListDataObject::Create({u"/ab", u"/cd"});
    DropOn(extension, "/d.dpt", data);
    data->Release();
    // Restored right after the two calls, so nothing else runs under the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // Both list files stay, sorted oldest first; which message belongs to which file is not fixed,
    // so either name is accepted.
    const QStringList lists = QDir(temp.path()).entryList(QDir::Files, QDir::Time | QDir::Reversed);
    ASSERT_EQ(lists.size(), 2);
    const QString first = temp.filePath(lists[0]);
    const QString second = temp.filePath(lists[1]);
    EXPECT_EQ(boxes.Texts().size(), 2);
    // One message names the path that did not fit, the other only the file.
    EXPECT_TRUE(boxes.Texts().contains("Unable to write to " + first + " for /cd") ||
                boxes.Texts().contains("Unable to write to " + second + " for /cd")) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(boxes.Texts().contains("Unable to write to " + first) || boxes.Texts().contains("Unable to write to " + second))
        << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(extension.ReapStartedHosts(), 0);
}
