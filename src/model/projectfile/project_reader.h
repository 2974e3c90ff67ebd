#pragma once

#include <string>

#include "model/projectfile/error_log.h"

namespace kelo {

class ProjectModel;
class Dialogs;

// Reads a project file into every page. On success loadOk is set; on failure
// the error is logged and explained, and what was read so far stays in the
// pages. Either way the project counts as unchanged afterwards.
void loadProject(ProjectModel& model, const std::string& path, Dialogs& dialogs, const ErrorLog& log);

}  // namespace kelo
