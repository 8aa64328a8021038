#pragma once

#include "engine/FileDescriptor.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// Where the picture-date orders (and the date action) learn when a picture was taken. The
// metadata bridge installs its own source; until then every item has no metadata.
class PictureDateSource {
public:
    virtual ~PictureDateSource();

    // True when the metadata reader accepted the item (even with no tags).
    virtual bool HasMetadata(const CFileDescriptor& item) = 0;
    // The picture-taken date as the camera's clock read it, counted in seconds as if in UTC (so
    // Platform::WallClockTime gives its digits back); 0 when there is none or the recorded value is
    // not a valid calendar time.
    virtual qint64 GetPictureTakenDate(const CFileDescriptor& item) = 0;
    // Where the item's date came from ("EXIF Date/Time Original"), or why it has none ("no picture
    // date", "type not read", "exiftool not found"), for showing beside the item.
    virtual QString Explain(const CFileDescriptor& item);
    // Called before the dates of many items are asked, so a source can read them in batches.
    virtual void Prefetch(const std::vector<const CFileDescriptor*>& items);

    // The installed source; never null.
    static PictureDateSource& Current();
    // Installs source (not owned; null restores "no metadata") and returns the one it replaces,
    // or null if that was the default.
    static PictureDateSource* Install(PictureDateSource* source);
};

// Ask the installed source.
bool HasMetadata(const CFileDescriptor& item);
qint64 GetPictureTakenDate(const CFileDescriptor& item);
