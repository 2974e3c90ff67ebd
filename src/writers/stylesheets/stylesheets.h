#pragma once

#include <string>
#include <vector>

#include "model/design_colours.h"

namespace kelo {

class RunContext;
struct RunOptions;

// What the stylesheets are made of: the Design page's colours, font size,
// template, background and menu-bar choices.
struct StyleSettings {
  DesignColours colours;
  // "Small", "Medium", "Large" as 0, 1, 2; -1 when nothing is chosen (the
  // size lines that depend on it are then left out).
  int fontSize = 1;
  bool pageTemplate = false;
  bool hideMenu = false;
  std::string backgroundImage;
  bool backgroundNoRepeat = false;
};

StyleSettings styleSettingsFrom(const RunOptions& options);

enum class Stylesheet {
  // «base»_styles.css, the project's pages.
  Project,
  // styles.css, shared by several projects of one folder.
  Global,
  // admin_styles.css, the administration pages: fixed sizes.
  Admin,
};

// The stylesheet's lines, without line ends.
std::vector<std::string> stylesheetLines(Stylesheet which, const StyleSettings& settings);

// The writers of the run. The files are the same for ASP and PHP pages, and
// are written also for raw pages (which then only leave out the link).
void writeProjectStyles(RunContext& run);
void writeGlobalStyles(RunContext& run);
void writeAdminStyles(RunContext& run);

}  // namespace kelo
