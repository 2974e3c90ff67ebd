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

// A file's name, whether the run's options list it, and whether a run that
// lists it always writes it (a page of the site, not an include written
// where a page needs it).
struct UploadEntry {
  std::string name;
  bool listed = false;
  bool page = false;
};

// The site's own files: the shared includes and scripts, then the pages.
// A file is listed under the condition of the writer that writes it.
std::vector<UploadEntry> siteFiles(const RunOptions& o) {
  const std::string& base = o.pageBaseName;
  const std::string& ext = o.pageExt;
  const auto wanted = [&o](WriterId id) { return writerWanted(id, o); };
  std::vector<UploadEntry> files{
      // The stylesheet the pages link to is the one the run wrote.
      {o.layout.writeGlobalStyles ? "styles.css" : base + "_styles.css", true},
      {base + "_connect" + ext, true, true},
  };
  // The site's files of functions, each listed once the run wrote it, of
  // the pages' language only: a folder may hold both languages' sites, and
  // a PHP host serves an .asp file as text.
  const bool php = ext == ".php";
  for (const std::string_view name : allPhpSiteIncludes()) files.push_back({std::string(name), php});
  for (const std::string_view name : allAspSiteIncludes()) files.push_back({std::string(name), !php});
  // The rich-text cleaner of each language and its parts.
  files.push_back({std::string(kCleanIncludePhp), php});
  for (const std::string_view name : kCleanPartsPhp) files.push_back({std::string(name), php});
  files.push_back({std::string(kCleanIncludeAsp), !php});
  for (const std::string_view name : kCleanPartsAsp) files.push_back({std::string(name), !php});
  std::vector<UploadEntry> rest{
      {"main.js", true},
      {std::string(kDigestScript), true},
      {formTooltipFile(base), true},
      {searchTooltipFile(base), true},
      {base + "_menu" + ext, wanted(WriterId::MenuPage), true},
      {base + "_header.inc", !o.layout.omitHeaderTicked},
      {base + "_personal_header.inc", wanted(WriterId::PersonalHeader)},
      {base + "_personal_footer.inc", wanted(WriterId::PersonalFooter)},
      {base + "_search_form" + ext, wanted(WriterId::SearchFormPage), true},
      // The report alone, written under the same name, is not listed.
      {base + "_search_results" + ext, o.pages.searchResults, true},
      {base + "_detail" + ext, wanted(WriterId::DetailPage), true},
      {base + "_edit_detail" + ext, wanted(WriterId::EditDetailPage), true},
      {base + "_edit_update" + ext, wanted(WriterId::EditUpdatePage), true},
      {base + "_add_form" + ext, wanted(WriterId::AddFormPage), true},
      {base + "_add" + ext, wanted(WriterId::AddPage), true},
      {base + "_delete" + ext, wanted(WriterId::DeletePage), true},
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
    entries.push_back({name + ext, admin, true});
  }
  entries.push_back({"admin_header.inc", admin});
  for (const char* name : {"admin_login", "admin_login_form", "admin_login_invalid"}) {
    entries.push_back({name + ext, admin, true});
  }
  entries.push_back({"admin_styles.css", admin});
  // The administration pages name the spacer picture, as do the results
  // pages of a currency column (listed only when the run wrote it).
  entries.push_back({std::string(fixed_pages::kSpacer), admin || writerWanted(WriterId::SearchResultsPage, o)});
  const bool login = writerWanted(WriterId::LoginFormPage, o);
  for (const char* name : {"login_form", "login", "login_invalid", "logout"}) entries.push_back({name + ext, login, true});
  entries.push_back({"mysql_date.asp", writerWanted(WriterId::MysqlDateFile, o), true});
}

}  // namespace

std::vector<std::string> uploadCandidates(const RunContext& run) {
  std::vector<UploadEntry> entries = siteFiles(run.options());
  addAdminAndLoginFiles(entries, run.options());
  std::vector<std::string> names;
  for (auto& entry : entries) names.push_back(std::move(entry.name));
  return names;
}

std::vector<std::string> pagesMadeFor(const RunContext& run) {
  std::vector<UploadEntry> entries = siteFiles(run.options());
  addAdminAndLoginFiles(entries, run.options());
  std::vector<std::string> pages;
  for (auto& entry : entries)
    if (entry.listed && entry.page) pages.push_back(std::move(entry.name));
  return pages;
}

std::vector<std::string> uploadListFor(const RunContext& run) {
  std::vector<UploadEntry> entries = siteFiles(run.options());
  addAdminAndLoginFiles(entries, run.options());
  std::vector<std::string> list;
  for (auto& [name, listed, page] : entries) {
    // The folder's record of its pages is the program's, never the site's.
    if (listed && run.produced(name) && name != kPageOwnersFile) list.push_back(std::move(name));
  }
  return list;
}

}  // namespace kelo
