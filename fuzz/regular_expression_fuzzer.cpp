// "Replace using regular expressions" with any pattern and substitution against any name. The name
// proposed may be anything a file name can hold, never a NUL.

#include "FuzzCheck.h"
#include "actions/framework/ExecuteOptions.h"
#include "actions/text/ReplaceRegularExpressionExecute.h"
#include "engine/FileDescriptor.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

QString Text(FuzzedDataProvider& provider, size_t maxBytes)
{
    const std::string bytes = provider.ConsumeRandomLengthString(maxBytes);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    ExecuteOptions options;
    options.renameKind = provider.ConsumeIntegralInRange<int>(0, 3);
    const int ignoreCase = provider.ConsumeBool() ? 1 : 0;
    const bool details = provider.ConsumeBool();
    // Short texts: the matcher's work grows fast with the name's length, and faults show on short ones.
    const QString pattern = Text(provider, 32);
    const QString substitution = Text(provider, 32);
    QString name = Text(provider, 40);
    // A name on disk holds neither a separator nor a NUL, and is never empty.
    name.remove(QLatin1Char('/')).remove(QChar(0));
    if (name.isEmpty())
        return 0;

    CReplaceRegularExpressionExecute action(options, pattern, substitution, ignoreCase);
    action.copyDetails = details;
    CFileDescriptor source(QStringLiteral("/folder"), name, options.renameKind);
    const auto result = action.Transform(source);
    FUZZ_CHECK(result != nullptr);
    FUZZ_CHECK(!result->name.contains(QChar(0)));
    FUZZ_CHECK(!result->part.contains(QChar(0)));
    return 0;
}
