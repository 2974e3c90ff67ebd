#pragma once

#include <string_view>

namespace kelo {

// The scripts and pages the program writes into every generated site as they
// are: ASCII text with '\n' line ends (the writers end lines with CR LF).

// main.js, the tooltip engine.
std::string_view tooltipEngineText();

// htmlarea/editor.js, the rich-text editor.
std::string_view editorScriptText();

// One of the editor's pages in htmlarea/popups, by file name ("about.html"
// ...); empty for a name that is not one of them.
std::string_view editorPopupText(std::string_view fileName);

}  // namespace kelo
