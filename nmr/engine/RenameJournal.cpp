#include "engine/RenameJournal.h"

#include "platform/ErrorText.h"
#include "platform/FileNames.h"
#include "platform/StateFolder.h"
#include "platform/Translate.h"

#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr char kMagic[4] = {'N', 'M', 'R', 'J'};
// 1: steps without the identity of their item; 2: with it.
constexpr quint32 kVersion = 2;
constexpr qsizetype kHeaderSize = 4 + 4 + 8;
constexpr char kStepRecord = 'S';
constexpr char kDoneRecord = 'D';
const QString kSuffix = QStringLiteral(".journal");

quint32 Checksum(const char* data, qsizetype size)
{
    quint32 hash = 2166136261u; // FNV-1a
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 16777619u;
    }
    return hash;
}

// Writes a record's fields into room made for them at the end of an array: a run journals
// thousands of records before its first move, and append's checks cost more than the copies.
class RecordWriter {
public:
    RecordWriter(QByteArray& out, qsizetype size)
    {
        const qsizetype start = out.size();
        out.resize(start + size);
        begin = out.data() + start;
        at = begin;
    }
    void Byte(char value) { *at++ = value; }
    void U32(quint32 value)
    {
        qToLittleEndian(value, at);
        at += 4;
    }
    void U64(quint64 value)
    {
        qToLittleEndian(value, at);
        at += 8;
    }
    void Bytes(const QByteArray& bytes)
    {
        U32(static_cast<quint32>(bytes.size()));
        std::memcpy(at, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        at += bytes.size();
    }
    // The checksum of everything written so far.
    void Checksum() { U32(::Checksum(begin, at - begin)); }

private:
    char* begin;
    char* at;
};

constexpr qsizetype kRecordFrame = 1 + 4 + 4;
constexpr qsizetype kIdentitySize = 8 + 8 + 4 + 8;

// type, body length, body (written by putBody), checksum of all before it.
template <typename PutBody>
void PutRecord(QByteArray& out, char type, qsizetype bodySize, PutBody putBody)
{
    RecordWriter record(out, kRecordFrame + bodySize);
    record.Byte(type);
    record.U32(static_cast<quint32>(bodySize));
    putBody(record);
    record.Checksum();
}

qsizetype StepRecordSize(const JournalStep& step)
{
    return kRecordFrame + 1 + 4 + 4 + step.from.size() + 4 + step.to.size() + kIdentitySize;
}

void PutStepRecord(QByteArray& out, const JournalStep& step, int origin)
{
    PutRecord(out, kStepRecord, StepRecordSize(step) - kRecordFrame, [&](RecordWriter& body) {
        body.Byte(step.temporary ? '\1' : '\0');
        body.U32(static_cast<quint32>(origin));
        body.Bytes(step.from);
        body.Bytes(step.to);
        body.U64(step.item.device);
        body.U64(step.item.inode);
        body.U32(step.item.kind);
        body.U64(static_cast<quint64>(step.item.bornNs));
    });
}

int WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        written += n;
    }
    return 0;
}

QString SystemError(const QString& what, int code)
{
    return what + QStringLiteral(": ") + Platform::ErrorText(code);
}

// Reads fields from a record body; any read past its end makes the whole read fail.
class Fields {
public:
    explicit Fields(QByteArrayView body) : body(body) {}
    bool U32(quint32& value) { return Number(value); }
    bool U64(quint64& value) { return Number(value); }
    bool Byte(char& value)
    {
        if (at >= body.size())
            return false;
        value = body[at++];
        return true;
    }
    bool Bytes(QByteArray& value)
    {
        quint32 size = 0;
        if (!U32(size) || body.size() - at < static_cast<qsizetype>(size))
            return false;
        value = QByteArray(body.data() + at, static_cast<qsizetype>(size));
        at += size;
        return true;
    }
    bool AtEnd() const { return at == body.size(); }

private:
    template <typename Unsigned>
    bool Number(Unsigned& value)
    {
        if (body.size() - at < static_cast<qsizetype>(sizeof value))
            return false;
        value = qFromLittleEndian<Unsigned>(body.data() + at);
        at += sizeof value;
        return true;
    }

    QByteArrayView body;
    qsizetype at = 0;
};

// A journal still under its temporary name whose process has gone was never complete: its run
// moved nothing.
void RemoveAbandonedParts(const QString& folder)
{
    static const QRegularExpression partName(QStringLiteral("^\\.\\d+-(\\d+)-\\d+\\.part$"));
    const QStringList parts = QDir(folder).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
    for (const QString& part : parts) {
        const QRegularExpressionMatch match = partName.match(part);
        bool ok = false;
        const pid_t pid = static_cast<pid_t>(match.captured(1).toLongLong(&ok));
        if (ok && pid > 0 && kill(pid, 0) != 0 && errno == ESRCH)
            QFile::remove(folder + u'/' + part);
    }
}

} // namespace

QString CRenameJournal::DefaultFolder()
{
    return Platform::StateFolder();
}

CRenameJournal::CRenameJournal(QString journalFolder) : folder(std::move(journalFolder)) {}

CRenameJournal::~CRenameJournal()
{
    Finish();
}

bool CRenameJournal::Append(const QByteArray& records)
{
    if (fd < 0 || lastError != 0)
        return false;
    const QByteArray out = pendingMarks.isEmpty() ? records : pendingMarks + records;
    pendingMarks.clear();
    lastError = WriteAll(fd, out);
    if (lastError == 0) {
        size += out.size();
        return true;
    }
    // What part of the records was written goes again: a journal ends with whole records, and
    // takes no more after a failure, so that no later record follows a torn one. Where it cannot
    // be cut back, the reader takes the torn end for the end.
    [[maybe_unused]] const int cut = ftruncate(fd, size);
    return false;
}

namespace {

// The time a new journal's name starts with: now, or just after the newest of journals (newest
// first) when the clock has been set back since (a virtual machine's clock steps back too). Runs
// are told apart and undone newest first by these names, so a later run's must sort after every
// earlier one.
qint64 NameStampAfterNewest(const QStringList& journals, qint64 now)
{
    if (journals.isEmpty())
        return now;
    bool ok = false;
    const qint64 newest = QFileInfo(journals.first()).fileName().section(u'-', 0, 0).toLongLong(&ok);
    return ok ? std::max(now, newest + 1) : now;
}

} // namespace

int CRenameJournal::Plan(const std::vector<JournalStep>& planned, QString& error)
{
    return Plan(planned.size(), [&planned](std::size_t k, JournalStep& step) { step = planned[k]; }, error);
}

bool CRenameJournal::CreatePart(qint64 now, QStringList& earlier, QString& part, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = Tr("%1: the folder cannot be created").arg(folder);
        return false;
    }
    // The runs kept so far, newest first: they order the new name and give way to it once it is there.
    earlier = ListJournals(folder);
    static std::atomic<int> sequence{0};
    const QString name = QStringLiteral("%1-%2-%3")
                             .arg(NameStampAfterNewest(earlier, now), 16, 10, QLatin1Char('0'))
                             .arg(getpid())
                             .arg(sequence++);
    part = folder + QStringLiteral("/.") + name + QStringLiteral(".part");
    // Under a temporary name until it is complete and on disk: a journal that can be found is
    // never half written.
    fd = open(Platform::EncodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = SystemError(folder, errno);
        return false;
    }
    path = folder + u'/' + name + kSuffix;
    size = 0;
    return true;
}

int CRenameJournal::Plan(std::size_t count, const StepSource& stepAt, QString& error)
{
    const bool firstPlan = fd < 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const int first = static_cast<int>(items.size());
    QStringList earlier;
    QString part;
    if (firstPlan) {
        if (!CreatePart(now, earlier, part, error))
            return -1;
    } else if (lastError != 0 || !Flush()) {
        // A later pass of the same run: its moves join the journal before any of them happens,
        // after the marks of the moves so far.
        error = SystemError(path, lastError);
        return -1;
    }

    // Written in pieces as the steps come: a plan of many moves never holds all its records (nor
    // their paths) at once.
    const qint64 planStart = size;
    QByteArray records;
    records.reserve(kPlanPiece + 4096);
    if (firstPlan) {
        RecordWriter header(records, kHeaderSize);
        for (char letter : kMagic)
            header.Byte(letter);
        header.U32(kVersion);
        header.U64(static_cast<quint64>(now));
    }
    auto writePiece = [&] {
        const int code = WriteAll(fd, records);
        if (code == 0)
            size += records.size();
        records.resize(0);
        return code;
    };
    int code = 0;
    JournalStep step;
    for (std::size_t k = 0; k < count && code == 0; ++k) {
        stepAt(k, step);
        PutStepRecord(records, step, first + static_cast<int>(k));
        items.push_back(step.item);
        temporaries.push_back(step.temporary);
        if (records.size() >= kPlanPiece)
            code = writePiece();
    }
    if (code == 0 && !records.isEmpty())
        code = writePiece();
    if (code == 0 && fdatasync(fd) != 0)
        code = errno;
    if (code == 0 && firstPlan &&
        rename(Platform::EncodeName(part).constData(), Platform::EncodeName(path).constData()) != 0)
        code = errno;
    if (code != 0) {
        items.resize(static_cast<std::size_t>(first));
        temporaries.resize(static_cast<std::size_t>(first));
        if (firstPlan) {
            error = SystemError(part, code);
            close(fd);
            unlink(Platform::EncodeName(part).constData());
            fd = -1;
            path.clear();
        } else {
            // No step of a plan that failed stays: the journal ends with the moves before it, and
            // takes no more.
            lastError = code;
            [[maybe_unused]] const int cut = ftruncate(fd, planStart);
            size = planStart;
            error = SystemError(path, code);
        }
        return -1;
    }
    if (firstPlan) {
        for (qsizetype i = kKeptRuns - 1; i < earlier.size(); ++i)
            QFile::remove(earlier[i]);
        RemoveAbandonedParts(folder);
    }
    return first;
}

int CRenameJournal::AppendStep(const JournalStep& step, int origin)
{
    QByteArray record;
    PutStepRecord(record, step, origin);
    if (!Append(record))
        return -1;
    items.push_back(step.item);
    temporaries.push_back(step.temporary);
    return static_cast<int>(items.size()) - 1;
}

int CRenameJournal::Add(const JournalStep& step)
{
    return fd < 0 ? -1 : AppendStep(step, static_cast<int>(items.size()));
}

int CRenameJournal::Change(int step, const QByteArray& from, const QByteArray& to)
{
    if (fd < 0 || step < 0 || step >= static_cast<int>(items.size()))
        return -1;
    // A step stands in for one move of the same item, to a temporary name when its origin went to one.
    const auto at = static_cast<std::size_t>(step);
    return AppendStep({from, to, step, temporaries[at], items[at]}, step);
}

bool CRenameJournal::Done(int step)
{
    if (step < 0)
        return true;
    PutRecord(pendingMarks, kDoneRecord, 4, [&](RecordWriter& body) { body.U32(static_cast<quint32>(step)); });
    anyDone = true;
    return pendingMarks.size() < kMarkBatch || Flush();
}

bool CRenameJournal::Flush()
{
    return pendingMarks.isEmpty() || Append({});
}

void CRenameJournal::Finish()
{
    if (fd < 0)
        return;
    Flush();
    close(fd);
    fd = -1;
    if (!anyDone)
        QFile::remove(path);
}

QByteArray JournalContents::Folder() const
{
    QByteArray common;
    bool first = true;
    for (const JournalStep& step : steps) {
        const QByteArray folder = step.from.left(std::max<qsizetype>(step.from.lastIndexOf('/'), 0));
        if (first) {
            common = folder;
            first = false;
            continue;
        }
        while (!common.isEmpty() && !(folder == common || folder.startsWith(common + '/')))
            common.truncate(std::max<qsizetype>(common.lastIndexOf('/'), 0));
    }
    return common.isEmpty() && !first ? QByteArray("/") : common;
}

bool JournalContents::Interrupted() const
{
    for (const JournalStep& step : steps)
        if (step.temporary && step.item.SameItem(Platform::ReadIdentityAt(AT_FDCWD, step.to)))
            return true;
    return false;
}

int JournalContents::ItemCount() const
{
    // An item that went through a temporary name has two moves, and one only when the run ended
    // between them: items are told apart by identity where the journal records it.
    QSet<std::pair<quint64, quint64>> items;
    int withoutIdentity = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!done[i])
            continue;
        if (steps[i].item.Known())
            items.insert({steps[i].item.device, steps[i].item.inode});
        else if (!steps[i].temporary)
            ++withoutIdentity;
    }
    return static_cast<int>(items.size()) + withoutIdentity;
}

JournalRead ReadJournal(const QString& path, JournalContents& contents, QString& error)
{
    contents = JournalContents();
    QFile file(path);
    if (!file.exists()) {
        error = Tr("%1: there is no such journal").arg(path);
        return JournalRead::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return JournalRead::Unreadable;
    }
    const QByteArray data = file.readAll();
    auto fail = [&](JournalRead kind, const QString& why) {
        error = path + QStringLiteral(": ") + why;
        contents = JournalContents();
        return kind;
    };
    if (data.size() < kHeaderSize)
        return data.startsWith(QByteArray(kMagic, 4).left(data.size()))
                   ? fail(JournalRead::Truncated, Tr("the journal is cut short"))
                   : fail(JournalRead::Corrupt, Tr("this is not an undo journal"));
    if (!data.startsWith(QByteArray(kMagic, 4)))
        return fail(JournalRead::Corrupt, Tr("this is not an undo journal"));
    const quint32 version = qFromLittleEndian<quint32>(data.constData() + 4);
    if (version > kVersion)
        return fail(JournalRead::Newer,
                    Tr("the journal was written by a newer version (format %1)").arg(version));
    if (version == 0)
        return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
    contents.timeMs = qFromLittleEndian<qint64>(data.constData() + 8);
    qsizetype at = kHeaderSize;
    // What a run killed in the middle of a write leaves: a last record cut short, or blocks the
    // file system gave the file but the write never filled.
    auto tornFrom = [&data](qsizetype from) {
        return std::all_of(data.constBegin() + from, data.constEnd(), [](char c) { return c == 0; });
    };
    while (at < data.size()) {
        if (tornFrom(at) || data.size() - at < 1 + 4)
            break;
        const quint32 size = qFromLittleEndian<quint32>(data.constData() + at + 1);
        if (static_cast<quint64>(data.size() - at) < 1ull + 4 + size + 4)
            break;
        const qsizetype recordSize = 1 + 4 + static_cast<qsizetype>(size);
        if (qFromLittleEndian<quint32>(data.constData() + at + recordSize) != Checksum(data.constData() + at, recordSize)) {
            if (at + recordSize + 4 == data.size())
                break;
            return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
        }
        const char type = data[at];
        Fields fields(QByteArrayView(data.constData() + at + 5, size));
        at += recordSize + 4;
        if (type == kStepRecord) {
            JournalStep step;
            char flags = 0;
            quint32 origin = 0;
            quint32 kind = 0;
            quint64 born = 0;
            if (!fields.Byte(flags) || !fields.U32(origin) || !fields.Bytes(step.from) || !fields.Bytes(step.to) ||
                origin > contents.steps.size())
                return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
            if (version >= 2 && (!fields.U64(step.item.device) || !fields.U64(step.item.inode) || !fields.U32(kind) ||
                                 !fields.U64(born)))
                return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
            if (!fields.AtEnd())
                return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
            step.item.kind = kind;
            step.item.bornNs = static_cast<qint64>(born);
            step.origin = static_cast<int>(origin);
            step.temporary = (flags & 1) != 0;
            contents.steps.push_back(std::move(step));
            contents.done.push_back(false);
        } else if (type == kDoneRecord) {
            quint32 step = 0;
            if (!fields.U32(step) || !fields.AtEnd() || step >= contents.steps.size())
                return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
            contents.done[step] = true;
        } else {
            return fail(JournalRead::Corrupt, Tr("the journal is damaged"));
        }
    }
    return JournalRead::Ok;
}

QStringList ListJournals(const QString& folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
    for (QString& name : names)
        name.prepend(folder + u'/');
    return names;
}
