#pragma once

// The manual page of the music and image tag actions: their placeholders and patterns.
namespace TagsManual {

// Writes the page to the help folder and opens it in the browser; false when either fails.
bool Open();

} // namespace TagsManual
