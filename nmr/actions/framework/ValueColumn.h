#pragma once

#include "engine/FileDescriptor.h"

#include <QString>

// The preview's "Value" column of the date and tag actions: what an item was named from (its date,
// the pattern with its values), or why it stays as it is ("no picture date", "type not read").
void ShowNamedFrom(CFileDescriptor& result, const QString& value);

// An item's picture date as the camera wrote it and where it came from
// ("2021-07-04 10:00:00 (EXIF Date/Time Original)"), or why it has none.
QString PictureDateValue(const CFileDescriptor& item);
