/*
 * Turns each item into a date text. ItemTime picks a time from the picture-taken date, the clock
 * or one of the file times, and CalendarTime converts it to calendar fields. FormatDate then
 * writes the date pattern, the separator and the time pattern with an optional am/pm suffix.
 * Transform replaces the part with that text and reports what it was named from; AddDate reuses
 * Transform to put the text before or after the old part. Prepare prefetches picture metadata for
 * the whole list, but only when the source is the picture date.
 */
#include "actions/sequence/ToDateExecute.h"

#include "actions/framework/ValueColumn.h"
#include "actions/sequence/DateFormats.h"
#include "engine/PictureDateSource.h"
#include "metadata/ItemPrefetch.h"
#include "platform/FileTimes.h"
#include "platform/Translate.h"

using namespace DateFormats;

CToDateExecute::CToDateExecute(const ExecuteOptions& options, int source, int dateFormatIndex,
                               int timeFormatIndex, const QString& separatorText, DateClock dateClock)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings),
      dateSource(source), dateFormat(dateFormatIndex), timeFormat(timeFormatIndex), separator(separatorText),
      clock(std::move(dateClock))
{
    // Only a compact time format that resolves to a pattern sets duplicateSeparator to an
    // underscore; every other format keeps the value the base gives it.
    if (timeFormat >= kFirstCompactTimeFormat && TimePattern(timeFormat))
        duplicateSeparator = QStringLiteral("_");
}

std::optional<qint64> CToDateExecute::ItemTime(const CFileDescriptor& item) const
{
    switch (dateSource) {
    case PictureTakenDate: {
        // No metadata, or a taken date of 0, yields nothing, and the item then keeps its part.
        if (!HasMetadata(item))
            return std::nullopt;
        const qint64 taken = GetPictureTakenDate(item);
        return taken != 0 ? std::optional<qint64>(taken) : std::nullopt;
    }
    case Today:
        // Read for every item: a long run may cross into the next second.
        return clock.now();
    // Every other source reads the file times once; an unreadable file yields nothing, and any
    // source other than modification or last access falls to the creation time.
    default: {
        const std::optional<Platform::FileTimes> times = Platform::ReadFileTimes(item.fullPath);
        if (!times)
            return std::nullopt;
        if (dateSource == ModificationDate)
            return times->modification;
        if (dateSource == LastAccessDate)
            return times->access;
        return times->creation;
    }
    }
}

std::optional<std::tm> CToDateExecute::CalendarTime(qint64 time) const
{
    // A picture date is the camera's clock reading: its digits are named as they are.
    return dateSource == PictureTakenDate ? Platform::WallClockTime(time) : clock.toLocal(time);
}

std::optional<QString> CToDateExecute::MakeDateText(const CFileDescriptor& item) const
{
    const std::optional<qint64> time = ItemTime(item);
    if (!time)
        return std::nullopt;
    const std::optional<std::tm> calendar = CalendarTime(*time);
    if (!calendar)
        return std::nullopt;
    return FormatDate(*calendar);
}

QString CToDateExecute::FormatDate(const std::tm& time) const
{
    QString text;
    // A format index of 0 leaves that half out. The separator goes in only when dateFormat is
    // nonzero, so a time-only name has no leading separator.
    if (dateFormat != 0) {
        if (const char* pattern = DatePattern(dateFormat))
            text += Platform::FormatTime(pattern, time);
    }
    if (timeFormat != 0) {
        if (dateFormat != 0)
            text += separator;
        if (const TimeFormat* format = TimePattern(timeFormat)) {
            text += Platform::FormatTime(format->pattern, time);
            const QString amPm = Platform::FormatTime("%p", time);
            if (format->suffix == TimeFormat::UpperAmPm)
                text += amPm;
            else if (format->suffix == TimeFormat::LowerAmPm)
                text += amPm == QLatin1String("AM") ? QStringLiteral("am") : QStringLiteral("pm");
        }
    }
    return text;
}

QString CToDateExecute::NamedFrom(const CFileDescriptor& item, const std::optional<std::tm>& time) const
{
    // Picture dates show the stored metadata value; other sources show "YYYY-MM-DD HH:MM:SS", or
    // "no date" when the time could not be read or converted.
    if (dateSource == PictureTakenDate)
        return PictureDateValue(item);
    return time ? Platform::FormatTime("%Y-%m-%d %H:%M:%S", *time) : Tr("no date");
}

void CToDateExecute::Prepare(const DescriptorList& list)
{
    if (dateSource == PictureTakenDate)
        PrefetchMetadata(list);
}

std::unique_ptr<CFileDescriptor> CToDateExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    const std::optional<qint64> time = ItemTime(source);
    // A failed read or conversion leaves the part from the copy untouched, but the row still shows
    // why.
    const std::optional<std::tm> calendar = time ? CalendarTime(*time) : std::nullopt;
    if (calendar)
        result->SetPart(FormatDate(*calendar));
    ShowNamedFrom(*result, NamedFrom(source, calendar));
    return result;
}

std::unique_ptr<CFileDescriptor> CToDateExecute::AddDate(const CFileDescriptor& source, bool atBeginning, int space)
{
    // The qualified call bypasses any override, so a subclass whose Transform calls AddDate gets
    // the plain date part here without recursing.
    std::unique_ptr<CFileDescriptor> result = CToDateExecute::Transform(source);
    const CFileDescriptor old(source, renameKind);
    // An equal part means no date was found, or the part already is the date text, so the item
    // keeps its old part instead of gaining a second date.
    if (result->part == old.part) {
        result->SetPart(old.part);
        return result;
    }
    // For part "trip", date text "0501" and space 1, the beginning gives "0501 trip" and the end
    // gives "trip 0501".
    const QString gap = space ? QStringLiteral(" ") : QString();
    result->SetPart(atBeginning ? result->part + gap + old.part : old.part + gap + result->part);
    return result;
}
