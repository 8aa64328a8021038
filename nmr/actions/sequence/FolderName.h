#pragma once

#include "engine/FileDescriptor.h"

#include <memory>

// The transform of both folder-name actions: the name of the folder an item lies in (the text of
// its folder path after the last '/') before or after the part, with one space between them when
// space is set. An item directly under the root, whose folder holds no '/', keeps its name.
std::unique_ptr<CFileDescriptor> AddFolderName(const CFileDescriptor& source, int renameKind, int space,
                                               bool atBeginning);
