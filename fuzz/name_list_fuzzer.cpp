// The list file of "Rename from file list": any bytes decoded and parsed as the action reads them.
// A parsed list holds only pairs of non-empty texts that hold neither separator nor a line break.

#include "FuzzCheck.h"
#include "actions/sequence/NameList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> text = NameList::DecodeListFile(bytes);
    if (!text)
        return 0;
    FUZZ_CHECK(!text->contains(QChar(0)));
    for (QChar separator : {QLatin1Char(','), QLatin1Char('\t')}) {
        NameMap map;
        NameList::ParseNameList(*text, separator, u"\r\n", map);
        for (const auto& [from, to] : map) {
            for (const QString& field : {from, to}) {
                FUZZ_CHECK(!field.isEmpty());
                FUZZ_CHECK(!field.contains(separator));
                FUZZ_CHECK(!field.contains(QLatin1Char('\r')) && !field.contains(QLatin1Char('\n')));
            }
        }
    }
    return 0;
}
