#pragma once

#include "actions/sequence/DateSettings.h"

// "Add date/time to end": the date text after the part.
class CAddDateAtEndSettings : public CDateSettings {
public:
    CAddDateAtEndSettings();

protected:
    std::unique_ptr<CExecute> BuildExecute(const ExecuteOptions& options) override;
};
