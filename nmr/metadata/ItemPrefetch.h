#pragma once

#include "engine/FileDescriptor.h"

// Asks the metadata bridge for the tags of every file of a list (folder contents included) in a
// few batch requests, so a preview of many files does not wait for one request per file.
void PrefetchMetadata(const DescriptorList& list);
