/*
 * Looks up placeholder categories by name, and scans a pattern for the first "<...>" that a
 * caller's predicate rejects.
 */
#include "actions/tags/PlaceholderCatalogue.h"

#include "platform/Translate.h"

namespace PlaceholderCatalogue {

const Category* Find(const std::vector<Category>& catalogue, const QString& name)
{
    for (const Category& category : catalogue)
        if (category.name == name)
            return &category;
    return nullptr;
}

QString FirstUnknown(const QString& pattern, const std::function<bool(const QString&)>& known)
{
    qsizetype at = 0;
    while ((at = pattern.indexOf(u'<', at)) >= 0) {
        const qsizetype end = pattern.indexOf(u'>', at + 1);
        if (end < 0)
            return QString(); // a lone "<" is text, no placeholder
        // "<<Artist>": the placeholder is the innermost "<...>".
        const qsizetype inner = pattern.lastIndexOf(u'<', end);
        // Example: in "<<Artist>", at = 0, end = 8 and inner = 1, so the candidate is "<Artist>".
        const QString candidate = pattern.mid(inner, end - inner + 1);
        // "<>" has size 2 and is passed over, never reported as unknown.
        if (candidate.size() > 2 && !known(candidate))
            return candidate;
        at = end + 1;
    }
    return QString();
}

QString NotAPlaceholderText(const QString& placeholder)
{
    return Tr("%1 is not a placeholder").arg(placeholder);
}

} // namespace PlaceholderCatalogue
