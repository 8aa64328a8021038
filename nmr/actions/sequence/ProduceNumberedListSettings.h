#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Produce sequence number list": prefix, number and suffix replace the part. A node that never
// held this action's values gets the first-time defaults, which propose Image_001, Image_002, ...
class CProduceNumberedListSettings : public CSequenceSettings {
public:
    CProduceNumberedListSettings();

    void Load(Registry& node) override;

    QString prefix;
    QString suffix;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
