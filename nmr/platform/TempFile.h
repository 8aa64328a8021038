#pragma once

#include <QString>

namespace Platform {

// The folder for temporary files: $TMP, else $TMPDIR, else /tmp.
QString TempFolder();

struct TempFile {
    int fd = -1;    // open for reading and writing; the caller closes it
    QString path;
    int error = 0;  // errno when it could not be created
};

// A new file named "nmr" followed by a unique suffix in TempFolder(), mode 0600.
TempFile CreateTempFile();

} // namespace Platform
