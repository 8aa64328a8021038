#pragma once

#include "actions/sequence/ToDateExecute.h"

// The date text in front of the part, after it one space when "trailing" is set.
class CAddDateAtBeginningExecute : public CToDateExecute {
public:
    CAddDateAtBeginningExecute(const ExecuteOptions& options, int dateSource, int dateFormat, int timeFormat,
                                   const QString& separator, int space, DateClock clock = DateClock::System())
        : CToDateExecute(options, dateSource, dateFormat, timeFormat, separator, std::move(clock)), space(space)
    {
    }

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override
    {
        return AddDate(source, true, space);
    }

    int space;
};
