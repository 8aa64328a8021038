#pragma once

class QWidget;

// The manual page of the music and image tag actions: their placeholders and patterns.
namespace TagsManual {

// Writes the page to the help folder and opens it in the browser; a message tells what failed.
void Open(QWidget* parent);

} // namespace TagsManual
