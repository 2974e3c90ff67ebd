#pragma once

#include <string>
#include <string_view>

namespace kelo {

class ProjectModel;

// Facts about a field of the chosen table, looked up by its exact name in the
// Fields and Formatting pages' lists as they stand; the last matching entry
// wins, and a field without an entry is "unknown".
std::string getColumnType(const ProjectModel& model, std::string_view field);
std::string getColumnNullability(const ProjectModel& model, std::string_view field);
std::string getFieldLabel(const ProjectModel& model, std::string_view field);

}  // namespace kelo
