#pragma once

#include "actions/framework/PartExecute.h"

// Title case: the first letter of every word upper case. wordMode says what ends a word: 0 a
// blank, 1 any non-letter, 2 a blank or one of ! " ' ( ) , - . / : ; ? [ ] _. With forceLower the
// other letters are lower-cased, else they stay as they are.
class CTitleCaseExecute2 : public CPartExecute {
public:
    CTitleCaseExecute2(const ExecuteOptions& options, int wordMode, int forceLower)
        : CPartExecute(options), wordMode(wordMode), forceLower(forceLower)
    {
    }

    int wordMode;
    int forceLower;

protected:
    QString TransformPart(const QString& part) const override;
};
