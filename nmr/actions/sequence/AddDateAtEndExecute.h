#pragma once

#include "actions/sequence/ToDateExecute.h"

// The date text after the part, before it one space when "leading" is set.
class CAddDateAtEndExecute : public CToDateExecute {
public:
    CAddDateAtEndExecute(const ExecuteOptions& options, int dateSource, int dateFormat, int timeFormat,
                             const QString& separator, int space, DateClock clock = DateClock::System())
        : CToDateExecute(options, dateSource, dateFormat, timeFormat, separator, std::move(clock)), space(space)
    {
    }

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override
    {
        return AddDate(source, false, space);
    }

    int space;
};
