#pragma once

#include "engine/RenameInteraction.h"
#include "platform/ErrorText.h"
#include "platform/MoveFile.h"
#include "platform/Translate.h"

#include <QString>
#include <cerrno>

// Tells the user that a move failed, with text as the message (the system's text by default);
// true when the answer was "Skip All". ESTALE is the pass's own code for a folder that is no
// longer the one listed, which the system's text would not explain.
inline bool ReportFailedMove(RenameInteraction& questions, const QString& path, int code, const QString& text)
{
    return questions.ReportOsError(path, code, Tr("Cannot rename"),
                                   code == ESTALE ? ChangedSinceListedText() : text) == ChoiceSkipAll;
}

inline bool ReportFailedMove(RenameInteraction& questions, const QString& path, int code)
{
    return ReportFailedMove(questions, path, code, Platform::ErrorText(code).left(1024));
}
