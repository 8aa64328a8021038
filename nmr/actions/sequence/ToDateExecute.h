#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "actions/sequence/DateClock.h"
#include "engine/Execute.h"

#include <optional>

// "Rename to date/time": the part becomes a date and time of the item, from its file times, its
// picture-taken date or the clock, written with the chosen date format, separator and time format.
class CToDateExecute : public CExecute {
public:
    CToDateExecute(const ExecuteOptions& options, int dateSource, int dateFormat, int timeFormat,
                   const QString& separator, DateClock clock = DateClock::System());

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;
    // Picture dates of all items are read in a few batch requests before any name is made.
    void Prepare(const DescriptorList& list) override;

    // The item's date text; nothing when its time cannot be obtained or converted.
    std::optional<QString> MakeDateText(const CFileDescriptor& item) const;

    int dateSource;
    int dateFormat;
    int timeFormat;
    QString separator;
    DateClock clock;

protected:
    // The date text and the old part, or the old part and the date text; an item whose part the
    // date would not change (no date, or a part that already is the date text) stays as it was.
    std::unique_ptr<CFileDescriptor> AddDate(const CFileDescriptor& source, bool atBeginning, int space);

private:
    std::optional<qint64> ItemTime(const CFileDescriptor& item) const;
    // The calendar time the name is made from: a picture date as the camera's clock read it.
    std::optional<std::tm> CalendarTime(qint64 time) const;
    QString FormatDate(const std::tm& time) const;
    // What the preview shows beside the item: the time it was named from, or why it has none.
    QString NamedFrom(const CFileDescriptor& item, const std::optional<std::tm>& time) const;
};
