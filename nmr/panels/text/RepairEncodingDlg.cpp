/*
 * Builds the encoding-repair panel: a combo of legacy encodings, a combo of normalisation choices
 * (none, NFC, NFD), and a wrapping note. It has no focus override.
 */
#include "panels/text/RepairEncodingDlg.h"

#include "actions/text/RepairEncodingExecute.h"
#include "platform/Translate.h"

using C = CRepairEncodingSettings;

CRepairEncodingDlg::CRepairEncodingDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRepairEncodingDlg::CreateControls()
{
    QStringList encodings;
    // Names keep the order of Encodings() but are shown lowercased, with underscores turned into
    // hyphens; for example, ISO_8859_1 would appear as iso-8859-1.
    for (const QString& name : CRepairEncodingExecute::Encodings())
        encodings << name.toLower().replace(u'_', u'-');
    AddRow({Label(C::EncodingLabel, Tr("Bytes that are not UTF-8 are in:")),
            Combo(C::EncodingList, encodings)});
    AddRow({Label(C::NormalizationLabel, Tr("Unicode normalisation:")),
            Combo(C::NormalizationList, {Tr("none"), QStringLiteral("NFC"), QStringLiteral("NFD")})});
    QLabel* text = Label(C::Note, Tr("Names that are valid UTF-8 keep their characters; the normalisation "
                                                 "applies to every name."));
    text->setWordWrap(true);
    AddRow({text});
}
