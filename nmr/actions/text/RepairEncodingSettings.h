#pragma once

#include "actions/framework/ActionSettings.h"

// "Repair name encoding": the legacy encoding to read undecodable bytes in, and a normal form.
class CRepairEncodingSettings : public CActionSettings {
public:
    enum Control : int {
        EncodingList = 1201,
        NormalizationList = 1202,
        EncodingLabel = 1203,
        NormalizationLabel = 1204,
        Note = 1205,
    };

    CRepairEncodingSettings();

    int encoding = 0;
    int normalization = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
