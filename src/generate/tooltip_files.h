#pragma once

// The names of a project's tooltip data files. Each project has its own:
// projects generated into one folder (a table and the tables its detail
// page relates to) each keep their own tooltips, whichever ran last. The
// engine, main.js, is the same for every project and is shared.

#include <string>

namespace kelo {

// The tooltips of the edit and add forms: "dogs_style.js".
inline std::string formTooltipFile(const std::string& pageBaseName) { return pageBaseName + "_style.js"; }

// The tooltips of the search form: "dogs_style_sf.js".
inline std::string searchTooltipFile(const std::string& pageBaseName) { return pageBaseName + "_style_sf.js"; }

}  // namespace kelo
