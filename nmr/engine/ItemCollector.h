#pragma once

#include "engine/FileDescriptor.h"
#include "engine/RenameInteraction.h"

#include <QStringList>

// Builds the descriptors of a run from the user's paths, with the contents of folders when asked.
// Problems are reported as access errors; "Skip All" in a report sets stopped and ends collecting.
class CItemCollector {
public:
    CItemCollector(int renameKind, bool processFiles, bool processSubfolders, int& stopped,
                   int& renameAll, RenameInteraction& interaction);

    void Collect(const QStringList& paths, DescriptorList& list);

private:
    void CollectContents(CFileDescriptor& folder);
    void ReadEntries(CFileDescriptor& folder, DescriptorList& kept);
    // Reads the attributes again; descends into a real folder. Links are never descended into.
    void Refresh(CFileDescriptor& item);
    void ReportAccess(const QString& path, int code);

    int renameKind;
    bool processFiles;
    bool processSubfolders;
    int& stopped;
    int& renameAll;
    RenameInteraction& interaction;
};
