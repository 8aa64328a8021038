#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

// A text file read and written line by line, in the narrow encoding (UTF-8) or in UTF-16LE.
//
// Files open in text mode unless `typeBinary` is given; text mode behaves as the C runtime's text
// mode of the original platform: reading turns CR LF into LF, and the raw `Write` stores each LF as
// CR LF. `WriteString` always writes its bytes exactly as given, and adds no line end.
//
// Failures are returned as false with the operating-system error code in LastError().
class CStdioFileEx {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        modeWriteUnicode = 0x20000, // WriteString writes UTF-16LE, after a byte-order mark at the start
    };

    CStdioFileEx() = default;
    // Opens at once; check IsOpen().
    CStdioFileEx(const QString& path, unsigned openFlags);
    ~CStdioFileEx();

    CStdioFileEx(const CStdioFileEx&) = delete;
    CStdioFileEx& operator=(const CStdioFileEx&) = delete;

    // Opening an existing file for reading with `typeText` (neither create nor write) looks at its
    // first two bytes: FF FE makes it a UTF-16LE file, read in binary mode.
    bool Open(const QString& path, unsigned openFlags);
    // Flushes and closes; false when the buffered data could not be written.
    bool Close();
    bool IsOpen() const { return file != nullptr; }
    bool IsUnicode() const { return unicode; }
    int LastError() const { return lastError; }

    // The next line without its line end (a trailing CR LF, CR or LF is removed); false at the end
    // of the file or on a read error.
    bool ReadString(QString& line);
    // The text in UTF-8 ("#" for what UTF-8 cannot carry: a lone surrogate), or with
    // `modeWriteUnicode` in UTF-16LE. The caller includes the line end.
    bool WriteString(const QString& text);
    // Raw bytes; in text mode each LF is stored as CR LF.
    bool Write(const void* data, qint64 size);

private:
    bool WriteBytes(const char* data, qint64 size);
    bool ReadNarrowLine(QByteArray& bytes);
    bool ReadUnicodeLine(QString& line);
    qint64 Position() const;

    std::FILE* file = nullptr;
    bool unicode = false;      // a UTF-16LE file being read
    bool writeUnicode = false; // WriteString writes UTF-16LE
    bool textMode = true;
    int lastError = 0;
};
