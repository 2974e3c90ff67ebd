#include "app/publish_links.h"

#include <algorithm>
#include <map>

#include "model/related_pages.h"
#include "run/page_links.h"

namespace kelo {

namespace fs = std::filesystem;

namespace {

// The project whose pages are named so: the longest base name the name
// begins with, among the projects in this one's folder and beside it.
fs::path makerOf(const std::string& name, const fs::path& project, const std::vector<ProjectPages>& beside) {
  const ProjectPages* maker = nullptr;
  for (const ProjectPages& pages : beside)
    if (!pages.baseName.empty() && name.starts_with(pages.baseName + "_") &&
        (!maker || pages.baseName.size() > maker->baseName.size()))
      maker = &pages;
  return maker ? maker->file : project;
}

}  // namespace

std::optional<std::string> linkedPagesRefusal(const fs::path& project, const fs::path& folder,
                                              const std::vector<std::string>& pages, bool php,
                                              std::vector<std::string>& present) {
  auto lacking = missingLinkedPages(folder, pages, present);
  // A folder of both languages shares its headers (.inc), whose last run's
  // links name the other language's pages: those are no page of this site.
  const std::string other = php ? ".asp" : ".php";
  std::erase_if(lacking, [&other](const MissingLinked& m) { return m.name.ends_with(other); });
  std::erase_if(present, [&other](const std::string& name) { return name.ends_with(other); });
  if (lacking.empty()) return std::nullopt;
  const std::vector<ProjectPages> beside = projectsBeside(project.parent_path());
  std::string names;
  // Each maker's command once, with the files it makes.
  std::map<fs::path, std::string> makers;
  std::vector<fs::path> order;
  for (const auto& [name, page] : lacking) {
    names += (names.empty() ? "" : ", ") + name + " (" + page + " needs it)";
    const fs::path maker = makerOf(name, project, beside);
    if (!makers.count(maker)) order.push_back(maker);
    std::string& made = makers[maker];
    made += (made.empty() ? "" : ", ") + name;
  }
  std::string commands;
  for (const fs::path& maker : order)
    commands += (commands.empty() ? "" : "; ") + std::string("kelogen --generate ") + maker.string() + " --out " +
                folder.string() + " --language " + (php ? "php" : "asp") + " (" + makers[maker] + ")";
  return project.string() + ": the output folder " + folder.string() + " lacks " +
         (lacking.size() == 1 ? "a file" : "files") + " its pages link to, show or load: " + names +
         "; generate " + (order.size() == 1 ? "it" : "them") + " there: " + commands;
}

}  // namespace kelo
