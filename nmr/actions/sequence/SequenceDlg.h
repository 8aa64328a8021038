#pragma once

#include "actions/framework/RenameDlg.h"

#include <QStringList>

// Control numbers of the sequence panels, our own; "Insert sequence number" keeps the numbers of
// the "At:" controls of "Insert text" (1024 to 1029, 1042).
namespace SequenceControl {
enum : int {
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
}

// Base of the nine panels that number or letter items in an order: the "Order:" list and
// "Sort each subfolder separately", and the start, step and padding fields most of them share.
// A subclass declares its parameters in its constructor by calling the Declare functions in the
// order its values are written, adds its rows in CreateSequenceControls and hands SortOrder() and
// SortWithinFolders() to its algorithm object.
class CSequenceDlg : public CRenameDlg {
public:
    // The texts of the "Order:" list; an entry's index is its SortOrder.
    static QStringList OrderTexts();

    void Load(Registry& node) override;
    void SetInitialFocus() override;

    QString start;
    QString step;
    QString digits;
    int sort = 0;
    int sortFolders = 0;

protected:
    enum class Counting { Digits, Letters };
    // sortWhenMissing: the order used when "sort" still reads as missing after Load.
    CSequenceDlg(int actionId, Counting counting, int sortWhenMissing);

    // "start", "step", "digits".
    void DeclareCounter(const QString& startDefault);
    void DeclarePadding();
    // "sort" (left missing on Load unless initSort) and "sortFolders".
    void DeclareOrder(int sortDefault, bool initSort = true);

    // Rows of the panel's own controls, above the order rows that this base adds.
    virtual void CreateSequenceControls() {}
    void CreateControls() final;
    void AddCounterRows();
    void AddPaddingRow();
    // A row of controls side by side in the field column after a label, or across the panel
    // without one.
    void AddInlineRow(QWidget* label, std::initializer_list<QWidget*> controls);

    int SortOrder() const { return sort; }
    // A stored flag is on for any value but 0, as every other flag is.
    int SortWithinFolders() const { return sortFolders != 0 ? 1 : 0; }
    // The start handed to the algorithm object: as typed, or the letters' value in decimal.
    QString StartText() const;

private:
    void OnStartEdited(const QString& text);

    Counting counting;
    int sortWhenMissing;
};
