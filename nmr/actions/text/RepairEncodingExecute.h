#pragma once

#include "actions/framework/PartExecute.h"

#include <QStringList>

// "Repair name encoding": bytes of a name that are not UTF-8 (carried as U+DC80 + byte) are read
// again in a legacy encoding, and the whole part may be brought to one Unicode normal form. A part
// that is valid UTF-8 keeps its characters; one whose bytes do not decode in the chosen encoding
// stays as it is, and the preview says so in its detail column.
class CRepairEncodingExecute : public CExecute {
public:
    enum Normalization { NoNormalization = 0, Nfc = 1, Nfd = 2 };

    CRepairEncodingExecute(const ExecuteOptions& options, int encoding, int normalization);

    // The encodings offered, by the index stored in the settings: a stored index keeps its meaning,
    // so new ones only ever go at the end. Each is the name the system's iconv knows it by.
    static const QStringList& Encodings();
    // Null when the escaped bytes of part do not decode in encoding; part itself when it has none.
    static QString RepairPart(const QString& part, const QString& encoding, bool* decoded);

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

private:
    int encoding;
    int normalization;
};
