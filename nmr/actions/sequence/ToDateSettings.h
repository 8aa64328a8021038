#pragma once

#include "actions/sequence/DateSettings.h"

// "Rename to date/time": the part becomes the date text.
class CToDateSettings : public CDateSettings {
public:
    CToDateSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
