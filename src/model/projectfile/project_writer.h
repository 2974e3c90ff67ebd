#pragma once

#include <optional>
#include <string>

namespace kelo {

class ProjectModel;
class Dialogs;

// The whole project as project file text (every line ended by CR LF), or the
// reason it cannot be written without corrupting the file.
struct EncodedProject {
  std::string text;
  std::string problem;  // empty when text is good to write
};
EncodedProject encodeProject(const ProjectModel& model);

// Why a project name cannot name a project file, or nothing when it can.
std::optional<std::string> projectNameProblem(const std::string& name);

// The project file path the Save page names: its folder and project name.
std::string projectFilePath(const ProjectModel& model);

// Writes the project file. The previous file is replaced only once the new
// one is complete; on any failure the user is told, the old file stays as it
// was and the project keeps counting as changed.
bool saveProject(ProjectModel& model, Dialogs& dialogs);

}  // namespace kelo
