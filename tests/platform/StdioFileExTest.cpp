/*
 * Checks CStdioFileEx against the exact bytes it leaves on disk and the lines it reads back. The
 * fixture points every test at one file in a fresh temporary folder. Store and Bytes write and
 * read that file through QFile, so CStdioFileEx is never used to check its own output. ReadLines
 * opens the file with the given flags and collects lines until ReadString returns false. The
 * writing tests close each CStdioFileEx in an inner scope before Bytes reads the file, so the
 * bytes compared are the ones on disk after the close.
 */
#include "platform/StdioFileEx.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

class StdioFileExTest : public ::testing::Test {
protected:
    // Every call in one test returns the same path, and the folder, with the file in it, goes away
    // with the fixture.
    QString Path() const { return folder.path() + QStringLiteral("/list.txt"); }

    QByteArray Bytes() const
    {
        QFile file(Path());
        // A missing or unreadable file gives a marker text instead of an empty array, so it never
        // matches an expected empty content such as the last write case.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void Store(const QByteArray& bytes) const
    {
        QFile file(Path());
        // Truncate drops whatever an earlier case in the same test left in the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Returns the lines in order; when unicode is given, it receives IsUnicode as seen right after
    // opening, before any line is read.
    QStringList ReadLines(unsigned flags, bool* unicode = nullptr) const
    {
        CStdioFileEx file(Path(), flags);
        // Only an EXPECT, so the loop still runs after a failed open; ReadString on an unopened
        // file returns false, which leaves the list empty.
        EXPECT_TRUE(file.IsOpen());
        if (unicode)
            *unicode = file.IsUnicode();
        QStringList lines;
        QString line;
        while (file.ReadString(line))
            lines << line;
        return lines;
    }

    QTemporaryDir folder;
};

// The base flags of every writing test; other mode or type flags are ORed onto it.
constexpr unsigned kCreateWrite = CStdioFileEx::modeCreate | CStdioFileEx::modeWrite;

// Without modeWriteUnicode, text goes out as UTF-8 with no byte-order mark, and the line ends in
// the text are written unchanged.
TEST_F(StdioFileExTest, WrittenLinesLandAsNarrowBytesExactlyAsGiven)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("/home/a b/x.txt\r\n"), "/home/a b/x.txt\r\n"},
        {QStringLiteral("é\n"), "\xC3\xA9\n"}, // no CR is added before the LF
        {QStringLiteral("😀"), "\xF0\x9F\x98\x80"},
        {QString(QChar(0xD800)) + QStringLiteral("x"), "#x"}, // a lone surrogate has no UTF-8 form
        {QString(), ""},
    };
    for (const auto& c : cases) {
        {
            CStdioFileEx file(Path(), kCreateWrite);
            ASSERT_TRUE(file.IsOpen());
            EXPECT_TRUE(file.WriteString(c.text));
        }
        EXPECT_EQ(Bytes(), c.bytes) << c.text.toStdString();
    }
}

TEST_F(StdioFileExTest, UnicodeWritingStartsWithAByteOrderMark)
{
    {
        CStdioFileEx file(Path(), kCreateWrite | CStdioFileEx::modeWriteUnicode);
        EXPECT_TRUE(file.WriteString(QStringLiteral("a\u00e9\n")));
        EXPECT_TRUE(file.WriteString(QStringLiteral("b")));
    }
    // Two writes give one mark, FF FE, then each character as two little-endian bytes: a, é (E9
    // 00), LF (0A 00, with no CR added), b, which is 2 + 4 × 2 = 10 bytes.
    EXPECT_EQ(Bytes(), QByteArray("\xFF\xFE" "a\0\xE9\0\n\0b\0", 10));
}

TEST_F(StdioFileExTest, RawWritesTurnLineFeedsIntoCrLfInTextModeOnly)
{
    const QByteArray line = "product=A Nomora\n";
    {
        CStdioFileEx file(Path(), kCreateWrite);
        EXPECT_TRUE(file.Write(line.constData(), line.size()));
    }
    // In the default text mode the one LF given to Write comes out as CR LF, so the 17 given bytes
    // become 18, while WriteString in the first test left a lone LF alone.
    EXPECT_EQ(Bytes(), "product=A Nomora\r\n");
    {
        CStdioFileEx file(Path(), kCreateWrite | CStdioFileEx::typeBinary);
        EXPECT_TRUE(file.Write(line.constData(), line.size()));
    }
    // With typeBinary the same 17 bytes land unchanged.
    EXPECT_EQ(Bytes(), line);
}

TEST_F(StdioFileExTest, CreateTruncatesUnlessTold)
{
    Store("old\r\n");
    {
        // With modeNoTruncate the write lands after the existing bytes; without it, the create
        // mode empties the file first, as the second half shows.
        CStdioFileEx file(Path(), kCreateWrite | CStdioFileEx::modeNoTruncate);
        file.WriteString(QStringLiteral("new\r\n"));
    }
    EXPECT_EQ(Bytes(), "old\r\nnew\r\n");
    {
        CStdioFileEx file(Path(), kCreateWrite);
        file.WriteString(QStringLiteral("new\r\n"));
    }
    EXPECT_EQ(Bytes(), "new\r\n");
}

TEST_F(StdioFileExTest, LinesReadBackWithoutTheirEnds)
{
    const struct {
        QByteArray bytes;
        unsigned flags;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", CStdioFileEx::typeText, {"a", "b"}},
        {"a\nb\n", CStdioFileEx::typeText, {"a", "b"}},
        {"a\r\nlast", CStdioFileEx::typeText, {"a", "last"}},
        {"a\r\n\r\n\nb", CStdioFileEx::typeText, {"a", "", "", "b"}},
        {"a\rb\r", CStdioFileEx::typeText, {"a\rb"}}, // only LF ends a line; a last CR is removed
        {"", CStdioFileEx::typeText, {}},
        {"\xC3\xA9t\xC3\xA9\r\n", CStdioFileEx::typeText, {QStringLiteral("été")}},
        // Text mode reads CR LF as LF first, and the last CR then goes too.
        {"a\r\r\n", CStdioFileEx::typeText, {"a"}},
        {"a\r\r\n", CStdioFileEx::typeBinary, {"a\r"}},
        // A UTF-8 byte-order mark is no UTF-16 one: it stays at the start of the first line.
        {"\xEF\xBB\xBFx\r\n", CStdioFileEx::typeText, {QStringLiteral("\uFEFFx")}},
    };
    // Each case rewrites the file and starts with unicode set to true, so the check below proves
    // ReadLines really set it to false for narrow text.
    for (const auto& c : cases) {
        Store(c.bytes);
        bool unicode = true;
        EXPECT_EQ(ReadLines(c.flags, &unicode), c.lines) << c.bytes.toStdString();
        EXPECT_FALSE(unicode);
    }
}

TEST_F(StdioFileExTest, AUtf16FileWithByteOrderMarkReadsAsUnicodeInTextMode)
{
    // FF FE marks little-endian UTF-16, followed by the units a, é, CR, LF, LF, z: CR LF ends the
    // first line and the lone LF ends an empty second one, giving three lines.
    Store(QByteArray("\xFF\xFE" "a\0\xE9\0\r\0\n\0\n\0z\0", 14));
    bool unicode = false;
    EXPECT_EQ(ReadLines(CStdioFileEx::typeText, &unicode), (QStringList{QStringLiteral("aé"), "", "z"}));
    EXPECT_TRUE(unicode);

    // Without the text flag nothing is detected: the bytes are narrow text.
    EXPECT_EQ(ReadLines(CStdioFileEx::modeRead, &unicode).size(), 3);
    // Read as narrow bytes, the same file splits at its two 0A bytes into three lines, and
    // IsUnicode stays false.
    EXPECT_FALSE(unicode);
}

TEST_F(StdioFileExTest, FailuresCarryTheSystemErrorCode)
{
    // No case has stored the file yet, so the open fails and LastError holds errno from that
    // failure; a later ReadString or WriteString returns false instead of touching a closed file.
    CStdioFileEx reader(Path(), CStdioFileEx::typeText);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.LastError(), ENOENT);
    QString line;
    EXPECT_FALSE(reader.ReadString(line));

    CStdioFileEx writer;
    // A default-constructed object is opened later through Open; a missing parent folder fails
    // with ENOENT in the same way.
    EXPECT_FALSE(writer.Open(folder.path() + QStringLiteral("/missing/list.txt"), kCreateWrite));
    EXPECT_EQ(writer.LastError(), ENOENT);
    EXPECT_FALSE(writer.WriteString(QStringLiteral("x")));
}

} // namespace
