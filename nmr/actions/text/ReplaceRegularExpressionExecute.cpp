#include "actions/text/ReplaceRegularExpressionExecute.h"

#include <boost/regex.hpp>
#include <array>
#include <exception>
#include <locale>
#include <optional>

namespace {

// Character classes, case folding and ranges follow the Unicode data of the C.UTF-8 locale when
// the system has it, so matching never depends on the user's own locale.
const std::locale& MatchingLocale()
{
    static const std::locale locale = [] {
        for (const char* name : {"C.UTF-8", "C.utf8"}) {
            try {
                return std::locale(name);
            } catch (const std::runtime_error&) {
            }
        }
        return std::locale::classic();
    }();
    return locale;
}

// wchar_t holds whole code points here, so a match never splits a surrogate pair.
std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

QString FromWide(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Throws what the library throws for a pattern it cannot compile.
boost::wregex Compile(const QString& pattern, int ignoreCase)
{
    boost::wregex expression;
    expression.imbue(MatchingLocale());
    boost::regex_constants::syntax_option_type flags = boost::regex_constants::extended;
    if (ignoreCase)
        flags |= boost::regex_constants::icase;
    expression.assign(Wide(pattern), flags);
    return expression;
}

} // namespace

QString RegularExpressionError(const QString& pattern, int ignoreCase)
{
    try {
        Compile(pattern, ignoreCase);
        return QString();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
}

struct CReplaceRegularExpressionExecute::Compiled {
    std::optional<boost::wregex> expression;
    std::wstring format;
};

CReplaceRegularExpressionExecute::CReplaceRegularExpressionExecute(const ExecuteOptions& options,
                                                                   const QString& pattern,
                                                                   const QString& substitution, int ignoreCase)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings),
      pattern(pattern), substitution(substitution), ignoreCase(ignoreCase)
{
}

CReplaceRegularExpressionExecute::~CReplaceRegularExpressionExecute() = default;

const QString* CReplaceRegularExpressionExecute::DetailTitles()
{
    static const std::array<QString, DetailCount> titles = [] {
        std::array<QString, DetailCount> t;
        for (int i = 0; i < DetailCount; ++i)
            t[i] = QStringLiteral("\\%1").arg(i + 1);
        return t;
    }();
    return titles.data();
}

std::unique_ptr<CFileDescriptor> CReplaceRegularExpressionExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    result->SetDetails(DetailTitles(), DetailCount);

    if (!compiled) {
        compiled = std::make_unique<Compiled>();
        compiled->format = Wide(substitution);
        try {
            compiled->expression = Compile(pattern, ignoreCase);
        } catch (const std::exception&) {
            // An invalid pattern: every name stays as it is; the panel shows why.
        }
    }
    if (!compiled->expression)
        return result;

    // Boost gives up a match that would take too long (error_complexity, error_stack) by throwing;
    // for this name that counts as no match at all.
    try {
        const std::wstring part = Wide(result->part);
        const std::wstring replaced = boost::regex_replace(part, *compiled->expression, compiled->format,
                                                           boost::match_default | boost::format_all);
        // A substitution can write a NUL ("\x00"); no file name holds one, so the name stays.
        if (replaced.find(L'\0') != std::wstring::npos)
            return result;
        std::array<QString, DetailCount> groups;
        int groupCount = 0;
        if (copyDetails) {
            boost::wsmatch match;
            if (boost::regex_search(part, match, *compiled->expression)) {
                groupCount = std::min<int>(DetailCount, static_cast<int>(match.size()) - 1);
                for (int i = 0; i < groupCount; ++i)
                    groups[i] = match[i + 1].matched ? FromWide(match[i + 1].str()) : QString();
            }
        }
        for (int i = 0; i < groupCount; ++i)
            result->SetDetailValue(i, groups[i]);
        result->SetPart(FromWide(replaced));
    } catch (const std::exception&) {
    }
    return result;
}
