/*
 * Splits an item's name into the part its rename kind selects and the rest, and rebuilds name and
 * fullPath when that part or the name is replaced. The path and folder-entry constructors compute
 * part and partStart from the name; the constructor from a source starts from the source's newName
 * when set, else copies its name, part and partStart as they are. Detail columns live in a block
 * made on first use, whose values vector is sized to the column count only when a value is first
 * set.
 */
#include "engine/FileDescriptor.h"

#include "platform/FileNames.h"

#include <algorithm>

CFileDescriptor::CFileDescriptor(const QString& path, int kind, const QString& sameFolder)
    : fullPath(path), renameKind(NormalizeRenameKind(kind))
{
    const int slash = path.lastIndexOf(u'/');
    if (slash < 0) {
        // Without a slash the whole path is the folder and name stays empty, so part is empty too.
        folder = path;
    } else {
        const QStringView folderPart = QStringView(path).left(slash);
        // Reusing sameFolder lets the items of one folder share its string instead of each holding
        // a copy.
        folder = !sameFolder.isEmpty() && folderPart == sameFolder ? sameFolder : folderPart.toString();
        name = path.mid(slash + 1);
    }
    ComputePart();
}

CFileDescriptor::CFileDescriptor(const QString& folderPath, const QString& itemName, int kind)
    : folder(folderPath), fullPath(Platform::PathIn(folderPath, itemName)), name(itemName),
      renameKind(NormalizeRenameKind(kind))
{
    ComputePart();
}

CFileDescriptor::CFileDescriptor(const CFileDescriptor& source, int kind)
    : folder(source.folder), fullPath(source.fullPath), folderIdentity(source.folderIdentity),
      isFolder(source.isFolder), renameKind(NormalizeRenameKind(kind))
{
    if (!source.newName.isEmpty()) {
        name = source.newName;
        ComputePart();
    } else {
        name = source.name;
        part = source.part;
        partStart = source.partStart;
    }
}

CFileDescriptor::~CFileDescriptor() = default;

std::pair<int, int> CFileDescriptor::ComputePartRange() const
{
    // For "a.tar.gz" (length 8, last dot 5): EntireName gives (0,8), the extension with separator
    // (5,3) ".gz", without it (6,2) "gz", any other kind (0,5) "a.tar"; "README" has no dot, so
    // the extension kinds give (6,0).
    const int length = name.size();
    const int dot = name.lastIndexOf(u'.');
    switch (renameKind) {
    case EntireName:
        return {0, length};
    case ExtensionWithSeparator:
        return dot < 0 ? std::pair{length, 0} : std::pair{dot, length - dot};
    case ExtensionWithoutSeparator:
        return dot < 0 ? std::pair{length, 0} : std::pair{dot + 1, length - dot - 1};
    default:
        return {0, dot < 0 ? length : dot};
    }
}

void CFileDescriptor::ComputePart()
{
    const auto [start, length] = ComputePartRange();
    // A start at the end of the name, as for "README" with an extension kind, gives an empty part.
    part = start < name.size() ? name.mid(start, length) : QString();
    partStart = start;
}

void CFileDescriptor::SetName(const QString& text)
{
    name = text;
    // The disk bytes no longer match the new name.
    rawName.clear();
    fullPath = Platform::PathIn(folder, name);
}

void CFileDescriptor::SetPart(const QString& text)
{
    part = text;
    // The range is taken from the old name, so the new text replaces exactly the old part:
    // "photo.jpg" with NameOnly has range (0,5), and SetPart("img") gives "img.jpg".
    const auto [start, length] = ComputePartRange();
    // Built in one allocation: every transform of a run sets a part.
    const QStringView whole(name);
    const QStringView before = whole.left(std::min<qsizetype>(start, whole.size()));
    const QStringView after = start < whole.size() ? whole.mid(start + length) : QStringView();
    SetName(Platform::Joined({before, text, after}));
}

std::pair<int, int> CFileDescriptor::FindDigitRun(int from) const
{
    // A negative from starts at 0; e.g. part "ab12c3" from 0 gives (2,4), from 4 gives (5,6), from
    // 6 gives (-1,-1).
    int first = std::max(from, 0);
    while (first < part.size() && !part.at(first).isDigit())
        ++first;
    if (first >= part.size())
        return {-1, -1};
    int end = first;
    while (end < part.size() && part.at(end).isDigit())
        ++end;
    return {first, end};
}

void CFileDescriptor::SetDetails(const QString* titles, int count)
{
    if (!details)
        details = std::make_unique<Details>();
    details->titles = titles;
    details->count = count;
}

void CFileDescriptor::SetDetailValue(int index, const QString& text)
{
    if (!details || index < 0 || index >= details->count)
        return;
    // Values are sized to count only when the first one is set.
    if (details->values.empty())
        details->values.resize(details->count);
    details->values[index] = text;
}

const QString* CFileDescriptor::DetailValue(int index) const
{
    // Bounded by the values vector, not count, so every index yields null until some value is set.
    if (!details || index < 0 || index >= static_cast<int>(details->values.size()))
        return nullptr;
    return &details->values[index];
}

void CFileDescriptor::MoveDetailsTo(CFileDescriptor& target)
{
    // Leaves this descriptor with no details; a later SetDetails makes a fresh block.
    target.details = std::move(details);
}
