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

// wchar_t holds whole code points here, so a match never splits a surrogate pair. A lone
// surrogate (a byte of a name that is not UTF-8) keeps its value both ways, where Qt's own
// conversions would turn it into U+FFFD and the name into another one.
std::wstring Wide(const QString& text)
{
    std::wstring wide;
    wide.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            wide.push_back(static_cast<wchar_t>(QChar::surrogateToUcs4(unit, text[i + 1])));
            ++i;
        } else {
            wide.push_back(static_cast<wchar_t>(unit.unicode()));
        }
    }
    return wide;
}

QString FromWide(const std::wstring& wide)
{
    QString text;
    text.reserve(static_cast<qsizetype>(wide.size()));
    for (const wchar_t code : wide) {
        if (static_cast<char32_t>(code) > 0xFFFF) {
            text += QChar(QChar::highSurrogate(static_cast<char32_t>(code)));
            text += QChar(QChar::lowSurrogate(static_cast<char32_t>(code)));
        } else {
            text += QChar(static_cast<char16_t>(code));
        }
    }
    return text;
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
        return QString::fromUtf8(error.what());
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
