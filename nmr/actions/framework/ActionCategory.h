#pragma once

// The category of an action, as GetCategory answers it; the main window offers them in the order
// of ActionTable::CategoryOrder (Tags before Advanced & Special).
enum ActionCategory : int {
    CategoryText = 1,
    CategoryCharacters = 2,
    CategoryConversions = 3,
    CategoryTruncation = 4,
    CategorySequenceNumbers = 5,
    CategoryDateTime = 6,
    CategoryAlphabetical = 7,
    CategoryMusic = 8,
    CategoryAdvanced = 9,
    CategoryTags = 10,
};
