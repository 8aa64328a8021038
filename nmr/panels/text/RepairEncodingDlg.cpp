#include "panels/text/RepairEncodingDlg.h"

#include "actions/text/RepairEncodingExecute.h"

using C = CRepairEncodingSettings;

CRepairEncodingDlg::CRepairEncodingDlg(std::unique_ptr<CActionSettings> values) : CRenameDlg(std::move(values))
{
}

void CRepairEncodingDlg::CreateControls()
{
    QStringList encodings;
    for (const QString& name : CRepairEncodingExecute::Encodings())
        encodings << name.toLower().replace(u'_', u'-');
    AddRow({Label(C::EncodingLabel, QStringLiteral("Bytes that are not UTF-8 are in:")),
            Combo(C::EncodingList, encodings)});
    AddRow({Label(C::NormalizationLabel, QStringLiteral("Unicode normalisation:")),
            Combo(C::NormalizationList, {QStringLiteral("none"), QStringLiteral("NFC"), QStringLiteral("NFD")})});
    QLabel* text = Label(C::Note, QStringLiteral("Names that are valid UTF-8 keep their characters; the normalisation "
                                                 "applies to every name."));
    text->setWordWrap(true);
    AddRow({text});
}
