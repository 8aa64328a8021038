/*
 * Dialog for repairing name encoding. It has one combo of legacy encodings and one of normal
 * forms, and each stores the index of its selection. BuildExecute hands both indices to
 * CRepairEncodingExecute, which looks the encoding up in the same Encodings() list.
 */
#include "actions/text/RepairEncodingDlg.h"

#include "actions/framework/ActionTable.h"
#include "actions/text/RepairEncodingExecute.h"

namespace {
constexpr int EncodingListId = 1201;
constexpr int NormalizationListId = 1202;
} // namespace

CRepairEncodingDlg::CRepairEncodingDlg() : CRenameDlg(ActionId::RepairEncoding)
{
    PrefixedLastSelection();
    Int(Suffix(QStringLiteral("encoding")), encoding, 0).Control(EncodingListId);
    Int(Suffix(QStringLiteral("normalization")), normalization, 0).Control(NormalizationListId);
}

void CRepairEncodingDlg::CreateControls()
{
    QStringList encodings;
    // Names are shown lower-cased with underscores turned into hyphens, so SHIFT_JIS appears as
    // shift-jis. Only the display changes, and the stored index still points into Encodings().
    for (const QString& name : CRepairEncodingExecute::Encodings())
        encodings << name.toLower().replace(u'_', u'-');
    AddRow({Label(1203, QStringLiteral("Bytes that are not UTF-8 are in:")), Combo(EncodingListId, encodings)});
    AddRow({Label(1204, QStringLiteral("Unicode normalisation:")),
            Combo(NormalizationListId, {QStringLiteral("none"), QStringLiteral("NFC"), QStringLiteral("NFD")})});
    QLabel* text = Label(1205, QStringLiteral("Names that are valid UTF-8 keep their characters; the normalisation "
                                              "applies to every name."));
    text->setWordWrap(true);
    AddRow({text});
}

std::unique_ptr<CExecute> CRepairEncodingDlg::BuildExecute(const ExecuteOptions& options)
{
    return std::make_unique<CRepairEncodingExecute>(options, encoding, normalization);
}
