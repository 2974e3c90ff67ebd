#pragma once

// A relation's frame is the related table's results page, which another
// project writes into the same output folder under its project's name (the
// ", Project File Name" line, else the table's): "cities" frames
// "cities_search_results.php". A run whose frame would find no such page
// is refused, naming the relation's line; one whose page a project beside
// it will make is told to generate that project next.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelo {

class ProjectModel;

// What a project file makes: the table its pages show and the name they
// take.
struct ProjectPages {
  std::filesystem::path file;
  std::string table;
  std::string nameLine;  // its ", Project File Name" line's value
  std::string baseName;  // the first part of its pages' names
};

// The table and page name of a project file; nullopt when it cannot be
// read that far.
std::optional<ProjectPages> projectPagesOf(const std::filesystem::path& file);

// The project files in a project's folder and in each folder beside it
// (one folder a table: ~/shop/cities, ~/shop/countries), by path.
std::vector<ProjectPages> projectsBeside(const std::filesystem::path& projectFolder);

struct RelatedPagesCheck {
  // Every relation whose frame would answer "not found", each with its
  // line and what to do; nothing when every frame finds its page.
  std::optional<std::string> refusal;
  // Of those, the ones whose pages are named otherwise than the frame
  // names them (a project beside, or the folder's own pages): a
  // misnamed page stays missing whatever is generated next.
  std::optional<std::string> misnamed;
  // The related tables whose pages are not made yet and that no project
  // beside makes: their project is to be made next.
  std::vector<std::string> unmadeTables;
  // The projects beside whose pages are not in the folder yet: generate
  // them next.
  std::optional<std::string> notice;
  // Those projects' files, in the notice's order.
  std::vector<std::filesystem::path> next;
};

// Each relation of the project held against the output folder and the
// projects beside it (`laterInTheRun`: those the same command generates
// after this one, which need no word).
RelatedPagesCheck relatedPagesCheck(const ProjectModel& model, const std::filesystem::path& outputDir,
                                    const std::vector<ProjectPages>& beside,
                                    const std::set<std::filesystem::path>& laterInTheRun = {});

// The window's warning for the related tables whose pages are not made yet:
// the frame, the folder and the project to make next, in the pages' words.
std::string unmadePagesWarning(const std::vector<std::string>& tables, const std::filesystem::path& outputDir);

}  // namespace kelo
