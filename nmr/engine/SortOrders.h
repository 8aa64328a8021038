#pragma once

#include "engine/FileDescriptor.h"

#include <QString>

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

void SortItems(DescriptorList& list, int order);
