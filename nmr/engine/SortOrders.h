#pragma once

#include "engine/FileDescriptor.h"
#include "platform/Random.h"

#include <QString>
#include <QStringView>
#include <vector>

// The orders of the "Order:" list; -1 behaves as 0, values outside 0..10 leave the order alone.
enum SortOrder : int {
    SortNameNumberAsc = 0,
    SortNameNumberDesc = 1,
    SortNameAsc = 2,
    SortNameDesc = 3,
    SortModifiedAsc = 4,
    SortModifiedDesc = 5,
    SortCreatedAsc = 6,
    SortCreatedDesc = 7,
    SortPictureDateAsc = 8,
    SortPictureDateDesc = 9,
    SortRandom = 10,
    SortFolderOrder = 11,
};

// Reorders list in place. Each item's key (number key, file time, picture date) is read once
// before sorting, so a file that changes meanwhile cannot make the order inconsistent. Items
// without a time (status unreadable) or without a picture date sort by name among themselves and
// are merged by name into the dated ones, which keep their date order. Random order shuffles with
// the run's own generator.
void SortItems(DescriptorList& list, int order, Platform::RandomEngine& random);
// The same for items owned elsewhere (a folder's children): only the pointers move.
void SortItems(std::vector<CFileDescriptor*>& items, int order, Platform::RandomEngine& random);
// With a generator of its own, drawn from the process's one.
void SortItems(DescriptorList& list, int order);

// Negative, zero or positive as a sorts before, with or after b: UTF-16 units one by one with
// only 'A'-'Z' folded to 'a'-'z' (no locale, no other folding).
int CompareSortText(QStringView a, QStringView b);

// The key that puts "x9" before "x10": every run of ASCII digits becomes its value right-aligned
// in 32 spaces (values above 2147483647 count as 2147483647, leading zeros vanish).
QString MakeNumberSortKey(QStringView text);
// CompareSortText(MakeNumberSortKey(a), MakeNumberSortKey(b)) without building either key.
int CompareNumberSortKeys(QStringView a, QStringView b);
