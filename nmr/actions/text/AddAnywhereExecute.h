#pragma once

#include "actions/framework/PartExecute.h"

// "Insert text": insertText at a position number (addressMode 0, selector = origin) or before or
// after an occurrence of searchText (addressMode 1, selector = occurrence, side 0 before,
// 1 after). A missing occurrence leaves the name unchanged; a position beyond either end
// inserts at that end.
class CAddAnywhereExecute : public CPartExecute {
public:
    CAddAnywhereExecute(const ExecuteOptions& options, int addressMode, int selector, int position,
                        const QString& searchText, int side, const QString& insertText);

    int addressMode;
    int selector;
    int position;
    QString searchText;
    int side;
    QString insertText;

protected:
    QString TransformPart(const QString& part) const override;
};
