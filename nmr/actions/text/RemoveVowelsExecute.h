#pragma once

#include "actions/framework/PartExecute.h"

// Deletes the vowels a e i o u, 22 accented ones, and their upper-case forms; y is no vowel.
class CRemoveVowelsExecute : public CPartExecute {
public:
    explicit CRemoveVowelsExecute(const ExecuteOptions& options);

protected:
    QString TransformPart(const QString& part) const override;

private:
    QString vowels;
};
