#pragma once

#include "actions/sequence/DateSettings.h"

// "Add date/time to beginning": the date text in front of the part.
class CAddDateAtBeginningSettings : public CDateSettings {
public:
    CAddDateAtBeginningSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
