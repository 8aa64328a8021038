#pragma once

#include "actions/tags/PlaceholderCatalogue.h"

#include <QString>
#include <vector>

class TagList;

// The placeholders of the image tag actions ("<CameraModel>", "<ShootingDate4DigitYear>", ...):
// where their values come from, how the shooting date is formatted, and the catalogue the panel
// offers them from.
namespace ImagePattern {

struct Expansion {
    bool complete = true; // false: a placeholder of the pattern has no value for the file
    QString text;         // the pattern with its placeholders replaced, when complete
    QString missing;      // a placeholder without a value, when not complete
};
Expansion Expand(const QString& pattern, const TagList& tags);

// A shooting-date placeholder applied to a "YYYY:MM:DD HH:MM:SS" value; empty for any other
// placeholder.
QString FormatShootingDate(const QString& placeholder, const QString& value);

using CatalogueItem = PlaceholderCatalogue::Item;
using Category = PlaceholderCatalogue::Category;
// "Image", "Camera" and "Shooting Date" with their placeholders, in the order the panel shows them.
const std::vector<Category>& Catalogue();
// Null for an unknown name.
const Category* FindCategory(const QString& name);

// The first "<...>" of the pattern that is no placeholder of these actions; empty when none.
QString UnknownPlaceholder(const QString& pattern);

} // namespace ImagePattern
