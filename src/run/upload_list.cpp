#include "run/upload_list.h"

#include "base/page_file_name.h"
#include "generate/clean_include.h"
#include "generate/asp_site_includes.h"
#include "generate/run_context.h"
#include "generate/tooltip_files.h"
#include "run/page_owners.h"
#include "run/writer_table.h"
#include "writers/scripts/digest_script.h"
#include "writers/scripts/include_files.h"

namespace kelo {

namespace {

// A file's name and whether the run's options list it.
using UploadEntry = std::pair<std::string, bool>;

// The site's own files: the shared includes and scripts, then the pages.
// A file is listed under the condition of the writer that writes it.
std::vector<UploadEntry> siteFiles(const RunOptions& o) {
  const std::string& base = o.pageBaseName;
  const std::string& ext = o.pageExt;
  const auto wanted = [&o](WriterId id) { return writerWanted(id, o); };
  std::vector<UploadEntry> files{
      // The stylesheet the pages link to is the one the run wrote.
      {o.layout.writeGlobalStyles ? "styles.css" : base + "_styles.css", true},
      {base + "_connect" + ext, true},
  };
  // The site's files of functions, each listed once the run wrote it.
  for (const std::string_view name : allPhpSiteIncludes()) files.emplace_back(std::string(name), true);
  for (const std::string_view name : allAspSiteIncludes()) files.emplace_back(std::string(name), true);
  // The rich-text cleaner of each language and its parts.
  files.emplace_back(std::string(kCleanIncludePhp), true);
  for (const std::string_view name : kCleanPartsPhp) files.emplace_back(std::string(name), true);
  files.emplace_back(std::string(kCleanIncludeAsp), true);
  for (const std::string_view name : kCleanPartsAsp) files.emplace_back(std::string(name), true);
  std::vector<UploadEntry> rest{
      {"main.js", true},
      {std::string(kDigestScript), true},
      {formTooltipFile(base), true},
      {searchTooltipFile(base), true},
      {base + "_menu" + ext, wanted(WriterId::MenuPage)},
      {base + "_header.inc", !o.layout.omitHeaderTicked},
      {base + "_personal_header.inc", wanted(WriterId::PersonalHeader)},
      {base + "_personal_footer.inc", wanted(WriterId::PersonalFooter)},
      {base + "_search_form" + ext, wanted(WriterId::SearchFormPage)},
      // The report alone, written under the same name, is not listed.
      {base + "_search_results" + ext, o.pages.searchResults},
      {base + "_detail" + ext, wanted(WriterId::DetailPage)},
      {base + "_edit_detail" + ext, wanted(WriterId::EditDetailPage)},
      {base + "_edit_update" + ext, wanted(WriterId::EditUpdatePage)},
      {base + "_add_form" + ext, wanted(WriterId::AddFormPage)},
      {base + "_add" + ext, wanted(WriterId::AddPage)},
      {base + "_delete" + ext, wanted(WriterId::DeletePage)},
  };
  files.insert(files.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  return files;
}

// The administrator's pages, the login pages and the MySQL date helper.
void addAdminAndLoginFiles(std::vector<UploadEntry>& entries, const RunOptions& o) {
  const std::string& ext = o.pageExt;
  const bool admin = writerWanted(WriterId::AdminMenu, o);
  for (const char* name : {"admin_connect", "admin_menu", "admin_add_form", "admin_add", "admin_delete",
                           "admin_edit_detail", "admin_edit_search_form", "admin_edit_search_results",
                           "admin_edit_update"}) {
    entries.emplace_back(name + ext, admin);
  }
  entries.emplace_back("admin_header.inc", admin);
  for (const char* name : {"admin_login", "admin_login_form", "admin_login_invalid"}) {
    entries.emplace_back(name + ext, admin);
  }
  entries.emplace_back("admin_styles.css", admin);
  // The administration pages name the spacer picture, as do the results
  // pages of a currency column (listed only when the run wrote it).
  entries.emplace_back(std::string(fixed_pages::kSpacer), admin || writerWanted(WriterId::SearchResultsPage, o));
  const bool login = writerWanted(WriterId::LoginFormPage, o);
  for (const char* name : {"login_form", "login", "login_invalid", "logout"}) entries.emplace_back(name + ext, login);
  entries.emplace_back("mysql_date.asp", writerWanted(WriterId::MysqlDateFile, o));
}

}  // namespace

std::vector<std::string> uploadCandidates(const RunContext& run) {
  std::vector<UploadEntry> entries = siteFiles(run.options());
  addAdminAndLoginFiles(entries, run.options());
  std::vector<std::string> names;
  for (auto& entry : entries) names.push_back(std::move(entry.first));
  return names;
}

std::vector<std::string> uploadListFor(const RunContext& run) {
  std::vector<UploadEntry> entries = siteFiles(run.options());
  addAdminAndLoginFiles(entries, run.options());
  std::vector<std::string> list;
  for (auto& [name, listed] : entries) {
    // The folder's record of its pages is the program's, never the site's.
    if (listed && run.produced(name) && name != kPageOwnersFile) list.push_back(std::move(name));
  }
  return list;
}

}  // namespace kelo
