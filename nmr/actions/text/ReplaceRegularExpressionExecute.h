#pragma once

#include "actions/framework/ExecuteOptions.h"
#include "engine/Execute.h"

// Empty when pattern compiles; else what the library says is wrong with it.
QString RegularExpressionError(const QString& pattern, int ignoreCase);

// Every match of a POSIX extended regular expression in the part replaced by a substitution in
// Boost's format syntax; a preview with detail columns also shows what the first match's groups
// 1 to 9 captured. A pattern that does not compile, or that the library gives up matching,
// leaves the name unchanged, and so does a substitution that writes a NUL.
class CReplaceRegularExpressionExecute : public CExecute {
public:
    CReplaceRegularExpressionExecute(const ExecuteOptions& options, const QString& pattern,
                                     const QString& substitution, int ignoreCase);
    ~CReplaceRegularExpressionExecute() override;

    std::unique_ptr<CFileDescriptor> Transform(const CFileDescriptor& source) override;

    // The titles "\1" to "\9" of the detail columns; they live as long as the program.
    static const QString* DetailTitles();
    static constexpr int DetailCount = 9;

private:
    struct Compiled;

    QString pattern;
    QString substitution;
    int ignoreCase;
    // Compiled on the first transform; holds no expression when the pattern is invalid.
    std::unique_ptr<Compiled> compiled;
};
