#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/page_id.h"
#include "startup/command_line.h"
#include "startup/window_position.h"

namespace kelo {

class ProjectModel;
struct WizardServices;

// What start-up needs from the machine.
struct StartupEnv {
  ScreenArea desktop;                  // the available desktop, all screens
  std::vector<std::string> arguments;  // after the program's name
  std::string startFolder;             // where the folder lists start (the user's home)
};

struct StartupResult {
  PageId firstPage = PageId::Load;  // the welcome page or the Load page
  std::optional<CommandLineProject> commandLineProject;
};

// Size of every wizard page in pixels.
inline constexpr int kPageWidth = 790;
inline constexpr int kPageHeight = 473;

// Gives the pages and the shared values their start values, restores the
// folders and window position from the settings store, applies a project
// path from the command line and shows the first page. A fresh start, with or
// without a command line, has no unsaved changes.
StartupResult initializeWizard(ProjectModel& model, WizardServices& services, const StartupEnv& env);

}  // namespace kelo
