/*
 * Keeps one process-wide pointer to the installed date source and falls back to a built-in source
 * that reports no metadata and a date of 0 for every item. The free functions at the end go
 * through Current(), so callers never meet a null source.
 */
#include "engine/PictureDateSource.h"
#include "platform/Translate.h"

namespace {

class NoMetadata final : public PictureDateSource {
public:
    bool HasMetadata(const CFileDescriptor&) override { return false; }
    qint64 GetPictureTakenDate(const CFileDescriptor&) override { return 0; }
};

NoMetadata noMetadata;
PictureDateSource* installed = nullptr;

} // namespace

PictureDateSource::~PictureDateSource() = default;

QString PictureDateSource::Explain(const CFileDescriptor& item)
{
    // The default gives empty text whenever a date exists, so only dateless items get a reason.
    return GetPictureTakenDate(item) != 0 ? QString() : Tr("no picture date");
}

void PictureDateSource::Prefetch(const std::vector<const CFileDescriptor*>&)
{
}

PictureDateSource& PictureDateSource::Current()
{
    return installed ? *installed : static_cast<PictureDateSource&>(noMetadata);
}

PictureDateSource* PictureDateSource::Install(PictureDateSource* source)
{
    // Handing back the replaced pointer lets a caller reinstall it later; null means the built-in
    // default was in place.
    PictureDateSource* previous = installed;
    installed = source;
    return previous;
}

bool HasMetadata(const CFileDescriptor& item)
{
    return PictureDateSource::Current().HasMetadata(item);
}

qint64 GetPictureTakenDate(const CFileDescriptor& item)
{
    return PictureDateSource::Current().GetPictureTakenDate(item);
}
