#include "actions/sequence/ReformatNumberExecute.h"

#include "actions/sequence/NumberText.h"
#include "actions/text/TextPosition.h"

CReformatNumberExecute::CReformatNumberExecute(const ExecuteOptions& options, int order, int withinFolders,
                                               const QString& paddingText, int addFlag, const QString& amountText)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, order, withinFolders, options.settings),
      padding(NumberText::ReadPadding(paddingText)), add(addFlag), amount(TextPosition::ReadNumber(amountText))
{
}

std::unique_ptr<CFileDescriptor> CReformatNumberExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    const qint64 change = add ? qint64(amount) : -qint64(amount);
    // The runs are found in the part as it is being rewritten; each search resumes after the
    // text just written, so a result is never read again as a run of its own.
    std::pair<int, int> run = result->FindDigitRun(0);
    while (run.first >= 0) {
        const auto [first, end] = run;
        int next = end;
        // A run too long to compute exactly is left alone rather than written wrong.
        if (const auto value = NumberText::DigitRunValue(QStringView(result->part).sliced(first, end - first))) {
            const QString text = NumberText::FormatSequenceNumber(*value + change, padding);
            result->part.replace(first, end - first, text);
            next = first + text.size();
        }
        run = result->FindDigitRun(next);
    }
    const QString part = result->part;
    result->SetPart(part);
    return result;
}
