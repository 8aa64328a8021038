/*
 * Binds the repair action's encoding index and normal form to their settings and list controls,
 * and builds its execute from both.
 */
#include "actions/text/RepairEncodingSettings.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RepairEncodingExecute.h"

CRepairEncodingSettings::CRepairEncodingSettings() : CActionSettings(ActionId::RepairEncoding)
{
    PrefixedLastSelection();
    // Index into CRepairEncodingExecute::Encodings(); it defaults to 0.
    Int(Suffix(QStringLiteral("encoding")), encoding, 0).Control(EncodingList);
    Int(Suffix(QStringLiteral("normalization")), normalization, 0).Control(NormalizationList);
}

std::unique_ptr<CExecute> CRepairEncodingSettings::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRepairEncodingExecute>(options, encoding, normalization);
}
