#pragma once

#include "actions/framework/ActionSettings.h"

// "Remove text": where the removed stretch starts (a position number, or an occurrence of a
// text) and where it ends (a position number, an occurrence of a text, or a count of characters
// after or before the start).
class CRemoveAnywhereSettings : public CActionSettings {
public:
    // The panel's controls; the radio buttons' ids are also the values of fromSelection and
    // toSelection.
    enum Control : int {
        FromPosition = 1019,
        FromOccurrence = 1020,
        FromOccurrenceSelector = 1022,
        FromPositionText = 1023,
        ToPosition = 1024,
        ToPositionOrigin = 1025,
        ToPositionText = 1026,
        ToOccurrence = 1027,
        ToOccurrenceSide = 1028,
        ToOccurrenceSelector = 1029,
        ToCount = 1030,
        ToCountDirection = 1031,
        FromPositionOrigin = 1040,
        FromOccurrenceText = 1041,
        ToOccurrenceText = 1042,
        ToCountText = 1043,
        FromOccurrenceLabel = 1136,
        FromLabel = 1146,
        ToOccurrenceLabel = 1147,
        CharactersLabel = 1148,
        ToLabel = 1155,
    };

    CRemoveAnywhereSettings();

    // Without a start text nothing is built and nothing is stored.
    std::unique_ptr<CExecute> CreateExecute(int processFiles, int processFolders, int processSubfolders,
                                            int confirm) override;

    int fromOccurrenceSelector = 0;
    QString fromOccurrenceText;
    int fromPositionOrigin = 0;
    QString fromPositionText;
    int toOccurrenceSelector = 0;
    QString toOccurrenceText;
    int toPositionOrigin = 0;
    int toOccurrenceSide = 0;
    QString toPositionText;
    int toCountDirection = 0;
    QString toCountText;
    int fromSelection = FromPosition; // or FromOccurrence
    int toSelection = ToPosition;     // or ToOccurrence, ToCount

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;

private:
    const QString& FromText() const;
    const QString& ToText() const;
};
