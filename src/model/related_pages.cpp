#include "model/related_pages.h"

#include <algorithm>

#include "base/errors.h"
#include "base/page_file_name.h"
#include "base/text.h"
#include "model/page_owner_record.h"
#include "model/project_model.h"
#include "model/project_names_check.h"
#include "model/projectfile/record_cursor.h"
#include "model/projectfile/record_table.h"
#include "model/relations_lookups.h"

namespace kelo {

namespace fs = std::filesystem;

std::optional<ProjectPages> projectPagesOf(const fs::path& file) {
  ProjectPages pages{file, {}, {}, {}};
  try {
    RecordCursor cursor = RecordCursor::open(file.string(), "kelogen");
    cursor.skipRecords(1, 5);
    pages.table = recordValue(projectRecord(6), cursor.next());
  } catch (const KeloError&) {
    return std::nullopt;
  }
  try {
    RecordCursor cursor = RecordCursor::open(file.string(), "kelogen");
    cursor.skipRecords(1, 98);
    pages.nameLine = recordValue(projectRecord(99), cursor.next());
  } catch (const KeloError&) {
    // An older, shorter file names its pages after the table.
  }
  pages.baseName = pageBaseNameOf(pages.nameLine, pages.table);
  return pages;
}

namespace {

void addProjectsIn(const fs::path& folder, std::vector<ProjectPages>& found) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || lowerAscii(it->path().extension().string()) != ".sss") continue;
    if (auto pages = projectPagesOf(it->path())) found.push_back(std::move(*pages));
  }
}

std::string relationLine(const Relation& relation) {
  return "A relation (Relations page; project file line \"" + entryOf(relation) + "\")";
}

}  // namespace

std::vector<ProjectPages> projectsBeside(const fs::path& projectFolder) {
  std::vector<ProjectPages> found;
  if (projectFolder.empty()) return found;
  fs::path folder = fs::absolute(projectFolder).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();
  addProjectsIn(folder, found);
  std::error_code ec;
  for (fs::directory_iterator it(folder.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError) && it->path() != folder) addProjectsIn(it->path(), found);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  return found;
}

RelatedPagesCheck relatedPagesCheck(const ProjectModel& model, const fs::path& outputDir,
                                    const std::vector<ProjectPages>& beside, const std::set<fs::path>& laterInTheRun) {
  RelatedPagesCheck check;
  const std::string ownName = pageBaseNameOf(model.frmLoad.projectFile.text(), model.frmTables.tableName.text());
  const auto pagesThere = relatedProjectPagesIn(outputDir);
  const PageOwners owners = readPageOwners(outputDir);
  const std::string folder = outputDir.string();
  std::string refused, misnamed, next;
  for (const Relation& relation : relationsOf(model.frmRelations.relatedTablesFieldsList)) {
    const std::string& related = relation.relatedTable;
    if (related.empty()) continue;
    const std::string name = pageNameSlug(related);
    // The run's own pages, or pages another run wrote there.
    if (name == ownName || pagesThere(related)) continue;
    const std::string results = name + "_search_results";
    const auto maker = std::find_if(beside.begin(), beside.end(), [&](const auto& p) { return p.baseName == name; });
    if (maker != beside.end()) {
      if (!laterInTheRun.count(maker->file)) {
        next += "\r\n  " + maker->file.string() + " (the frame of \"" + entryOf(relation) + "\")";
        if (std::find(check.next.begin(), check.next.end(), maker->file) == check.next.end())
          check.next.push_back(maker->file);
      }
      continue;
    }
    std::string why;
    const auto other = std::find_if(beside.begin(), beside.end(),
                                    [&](const auto& p) { return equalIgnoringCase(p.table, related); });
    const auto recorded = std::find_if(owners.begin(), owners.end(), [&](const auto& owner) {
      const std::string& file = owner.second.file;
      return equalIgnoringCase(owner.second.table, related) && file.find("_search_results.") != std::string::npos;
    });
    bool named = true;
    if (other != beside.end()) {
      why = " names the pages of \"" + related + "\" (" + results + "), but the project " + other->file.string() +
            ", whose table is " + other->table + ", names its pages \"" + other->baseName + "_...\" (its line \"" +
            other->nameLine + ", Project File Name\")";
    } else if (recorded != owners.end()) {
      why = " names the pages of \"" + related + "\" (" + results + "), but the output folder " + folder +
            " holds that table's pages as \"" + recorded->second.file + "\"";
    } else {
      why = " names the pages of \"" + related + "\" (" + results + "), but the output folder " + folder +
            " does not hold them and no project beside this one makes them";
      named = false;
      check.unmadeTables.push_back(related);
    }
    const std::string text = relationLine(relation) + why +
                             ": its frame would answer \"not found\". Generate the project of the table " + related +
                             " into " + folder + " under its table's name (its project file's line \", Project File "
                             "Name\" left empty, or \"" + name + ", Project File Name\"), or remove the relation.";
    refused += (refused.empty() ? "" : "\r\n") + text;
    if (named) misnamed += (misnamed.empty() ? "" : "\r\n") + text;
  }
  if (!refused.empty()) check.refusal = refused;
  if (!misnamed.empty()) check.misnamed = misnamed;
  if (!next.empty())
    check.notice = "Warning: the detail page's frames show pages that are not in " + folder +
                   " yet, and the folder is not published until they are. Generate next, into the same folder, the "
                   "project" + next;
  return check;
}

std::string unmadePagesWarning(const std::vector<std::string>& tables, const fs::path& outputDir) {
  std::string names;
  for (std::size_t i = 0; i < tables.size(); ++i)
    names += (i == 0 ? "" : i + 1 == tables.size() ? " and " : ", ") + tables[i];
  const std::string& first = tables.front();
  return "The detail page shows the related records of " + names + " in a frame, from the pages of " +
         (tables.size() == 1 ? "that table" : "those tables") + " (" + pageNameSlug(first) +
         "_search_results and so on). They are not made yet: the output folder " + outputDir.string() +
         " does not hold them, and no project saved beside this one makes them.\r\n\r\nYou can go on and finish "
         "this project. Then make a project of the table " + first +
         " next (New Project on the Load page) and generate its pages into the same output folder, leaving its "
         "Project Name empty or \"" + pageNameSlug(first) + "\". Until then the frame shows \"not found\".";
}

}  // namespace kelo
