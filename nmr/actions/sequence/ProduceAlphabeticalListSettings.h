#pragma once

#include "actions/sequence/SequenceSettings.h"

// "Produce alphabetical sequence list": prefix, letters and suffix replace the part.
class CProduceAlphabeticalListSettings : public CSequenceSettings {
public:
    CProduceAlphabeticalListSettings();

    QString prefix;
    QString suffix;
    int uppercase = 0;

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
