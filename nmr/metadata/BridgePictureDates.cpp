/*
 * Adapts the metadata bridge's singleton to the PictureDateSource interface, so date questions
 * about an item go through the bridge's cached per-file lookups. InstallBridgePictureDates
 * registers one static instance.
 */
#include "metadata/BridgePictureDates.h"

#include "engine/FileDescriptor.h"
#include "engine/PictureDateSource.h"
#include "metadata/ExifToolBridge.h"
#include "metadata/ItemPrefetch.h"
#include "platform/Translate.h"

namespace {

class BridgePictureDates final : public PictureDateSource {
public:
    bool HasMetadata(const CFileDescriptor& item) override
    {
        return ExifToolBridge::Instance().QueryFile(item.fullPath) != nullptr;
    }

    qint64 GetPictureTakenDate(const CFileDescriptor& item) override
    {
        const TagList* tags = ExifToolBridge::Instance().QueryFile(item.fullPath);
        return tags ? tags->PictureTakenDate() : 0;
    }

    QString Explain(const CFileDescriptor& item) override
    {
        const ExifToolBridge::Answer answer = ExifToolBridge::Instance().LookupFile(item.fullPath);
        // With no tag list, the bridge's gap code gives the reason; gaps that have no text (None,
        // NotStarted) fall back to the plain message.
        if (!answer.tags) {
            const QString reason = ExifToolBridge::GapText(answer.gap);
            return reason.isEmpty() ? Tr("no picture date") : reason;
        }
        const TagEntry* entry = answer.tags->PictureDateEntry();
        if (!entry)
            return Tr("no picture date");
        return QString::fromUtf8(entry->group + ' ' + entry->tag);
    }

    void Prefetch(const std::vector<const CFileDescriptor*>& items) override { PrefetchMetadata(items); }
};

} // namespace

void InstallBridgePictureDates()
{
    // A function-local static lives until the program ends, so the pointer given to Install stays
    // valid, and repeated calls install the same object.
    static BridgePictureDates source;
    PictureDateSource::Install(&source);
}
