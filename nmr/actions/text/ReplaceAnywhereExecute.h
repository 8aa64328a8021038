#pragma once

#include "actions/framework/PartExecute.h"

// Every occurrence of the find text replaced (replaceType 0), or the one occurrence that
// replaceType 1 to 10 names: the 1st to 5th, the last, the 2nd to 5th to last.
class CReplaceAnywhereExecute : public CPartExecute {
public:
    CReplaceAnywhereExecute(const ExecuteOptions& options, const QString& find, const QString& replacement,
                            int replaceType, int ignoreCase)
        : CPartExecute(options), find(find), replacement(replacement), replaceType(replaceType),
          ignoreCase(ignoreCase) {}

protected:
    QString TransformPart(const QString& part) const override;

private:
    QString ReplaceAll(const QString& part, const QString& searched, const QString& sought) const;

    QString find;
    QString replacement;
    int replaceType;
    int ignoreCase;
};
