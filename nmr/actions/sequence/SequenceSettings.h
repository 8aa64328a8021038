#pragma once

#include "actions/framework/ActionSettings.h"

// Base of the nine actions that number or letter items in an order: "sort" and "sortFolders",
// and the start, step and padding most of them share. A subclass declares its parameters in its
// constructor by calling the Declare functions in the order its values are written and hands
// SortOrder() and SortWithinFolders() to its algorithm object.
class CSequenceSettings : public CActionSettings {
public:
    // The controls of the sequence panels, our own numbers; "Insert sequence number" keeps the
    // numbers of the "At:" controls of "Insert text" (its own enum).
    enum Control : int {
        OrderLabel = 1300,
        Order = 1301,
        SortFolders = 1302,
        StartLabel = 1303,
        Start = 1304,
        StepLabel = 1305,
        Step = 1306,
        PaddingLabel = 1307,
        Padding = 1308,
        PaddingUnit = 1309,
        PrefixLabel = 1310,
        Prefix = 1311,
        SuffixLabel = 1312,
        Suffix = 1313,
        CalculationsLabel = 1314,
        Calculations = 1315,
        Amount = 1316,
        AmountUnit = 1317,
        Uppercase = 1318,
    };

    enum class Counting { Digits, Letters };

    void Load(Registry& node) override;

    Counting CountingKind() const { return counting; }
    // Whether a declared parameter is shown in the control controlId.
    bool Declares(int controlId) const;

    QString start;
    QString step;
    QString digits;
    int sort = 0;
    int sortFolders = 0;

protected:
    // sortWhenMissing: the order used when "sort" still reads as missing after Load.
    CSequenceSettings(int actionId, Counting counting, int sortWhenMissing);

    // "start", "step", "digits".
    void DeclareCounter(const QString& startDefault);
    void DeclarePadding();
    // "sort" (left missing on Load unless initSort) and "sortFolders".
    void DeclareOrder(int sortDefault, bool initSort = true);

    int SortOrder() const { return sort; }
    // A stored flag is on for any value but 0, as every other flag is.
    int SortWithinFolders() const { return sortFolders != 0 ? 1 : 0; }
    // The start handed to the algorithm object: as typed, or the letters' value in decimal.
    QString StartText() const;

private:
    Counting counting;
    int sortWhenMissing;
};
