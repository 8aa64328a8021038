#include "actions/framework/ValueColumn.h"

#include "engine/PictureDateSource.h"
#include "platform/LocalTime.h"
#include "platform/Translate.h"

// Makes the item's details a single "Value" column holding the given text.
void ShowNamedFrom(CFileDescriptor& result, const QString& value)
{
    // The title is static, so the address passed to SetDetails refers to a string that outlives
    // the call.
    static const QString title = Tr("Value");
    result.SetDetails(&title, 1);
    result.SetDetailValue(0, value);
}

QString PictureDateValue(const CFileDescriptor& item)
{
    // A taken date of 0 means "no date". That covers items without metadata, and the clock
    // conversion is then skipped.
    const qint64 taken = HasMetadata(item) ? GetPictureTakenDate(item) : 0;
    const std::optional<std::tm> time = taken != 0 ? Platform::WallClockTime(taken) : std::nullopt;
    const QString origin = PictureDateSource::Current().Explain(item);
    // With no wall-clock time the value is the explanation alone.
    if (!time)
        return origin;
    return Platform::FormatTime("%Y-%m-%d %H:%M:%S", *time) + QStringLiteral(" (") + origin + QLatin1Char(')');
}
