#pragma once

#include <QString>
#include <functional>
#include <vector>

// What the tag panels offer as placeholder buttons, by category, and how a pattern's placeholder
// that is none of them is told apart.
namespace PlaceholderCatalogue {

struct Item {
    QString placeholder;
    QString description;
};
struct Category {
    QString name;
    int number;
    std::vector<Item> items;
};

// Null for an unknown name.
const Category* Find(const std::vector<Category>& catalogue, const QString& name);

// The first "<...>" of the pattern that known does not accept; empty when there is none.
QString FirstUnknown(const QString& pattern, const std::function<bool(const QString&)>& known);
// How the preview marks it: "<Year> is not a placeholder".
QString NotAPlaceholderText(const QString& placeholder);

} // namespace PlaceholderCatalogue
