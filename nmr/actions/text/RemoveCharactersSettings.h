#pragma once

#include "actions/framework/ActionSettings.h"

#include <array>

// "Remove specific characters": four rows of characters, each with its "Ignore case" box.
class CRemoveCharactersSettings : public CActionSettings {
public:
    // Row i's edit is FirstEdit + 2i, its "Ignore case" box one number above.
    enum Control : int { Note = 1133, FirstEdit = 1181, RemoveLabel = 1189, InfoButton = 1190 };
    static constexpr int Rows = 4;

    CRemoveCharactersSettings();

    std::array<int, Rows> ignoreCase{};
    std::array<QString, Rows> characters;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
