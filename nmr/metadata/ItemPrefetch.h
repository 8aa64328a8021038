#pragma once

#include "engine/FileDescriptor.h"

#include <vector>

// Asks the metadata bridge for the tags of every file of a list (folder contents included) in a
// few batch requests, so a preview of many files does not wait for one request per file.
void PrefetchMetadata(const DescriptorList& list);
// The same for items held elsewhere (their folder contents left out).
void PrefetchMetadata(const std::vector<const CFileDescriptor*>& items);
