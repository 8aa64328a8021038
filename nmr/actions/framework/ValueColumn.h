#pragma once

#include "engine/FileDescriptor.h"

#include <QString>

// The preview's "Value" column of the date and tag actions: what an item was named from (its date,
// the pattern with its values), or why it stays as it is ("no picture date", "type not read").
void ShowNamedFrom(CFileDescriptor& result, const QString& value);
