/*
 * Lists the files a run writes and records, in the output folder, which table's run wrote each of
 * them, so that one project cannot overwrite another's pages there. `otherTablesPageRefusal` is
 * meant to run before anything is written, and `recordPageOwners` after, with the names actually
 * written. Both read the same owners record, keyed by the lower-cased file name. That record ties
 * each file to its table's spelled name and, where the file logs in, to a login table.
 * `projectFilesOfRun` and `loginFilesOfRun` decide which written files belong to the run and which
 * to the log-in group; every other file is shared and never recorded.
 */
#include "run/page_owners.h"

#include <algorithm>

#include "base/atomic_file.h"
#include "base/text.h"
#include "generate/login_keys.h"
#include "generate/asp_site_includes.h"
#include "generate/php_site_includes.h"
#include "generate/tooltip_files.h"
#include "run/writer_table.h"
#include "run/run_spelling.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// A failed status query counts as "not a file", so a record whose file has since been deleted, or
// cannot be read, refuses nothing.
bool isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

// Each suffix is paired with the writer that writes it, and only the wanted writers' names are
// listed. For example, base "t" and ext ".php" give "t_add.php" only when AddPage is wanted, while
// "t_header.inc" keeps its fixed extension.
std::vector<std::string> projectFilesOfRun(const RunOptions& o) {
  const std::string& base = o.pageBaseName;
  const std::string& ext = o.pageExt;
  const std::pair<WriterId, std::string> files[] = {
      {WriterId::AddPage, "_add" + ext},
      {WriterId::AddFormPage, "_add_form" + ext},
      {WriterId::DetailPage, "_detail" + ext},
      {WriterId::EditDetailPage, "_edit_detail" + ext},
      {WriterId::EditUpdatePage, "_edit_update" + ext},
      {WriterId::HeaderInclude, "_header.inc"},
      {WriterId::MenuPage, "_menu" + ext},
      {WriterId::SearchFormPage, "_search_form" + ext},
      {WriterId::SearchResultsPage, "_search_results" + ext},
      {WriterId::PersonalHeader, "_personal_header.inc"},
      {WriterId::PersonalFooter, "_personal_footer.inc"},
      {WriterId::DeletePage, "_delete" + ext},
      {WriterId::ReadmeFile, "_readme.txt"},
      {WriterId::ConnectFile, "_connect" + ext},
      {WriterId::ProjectStyles, "_styles.css"},
  };
  std::vector<std::string> names;
  for (const auto& [id, suffix] : files)
    if (writerWanted(id, o)) names.push_back(base + suffix);
  // The two tooltip files are listed whatever writers are wanted.
  names.push_back(formTooltipFile(base));
  names.push_back(searchTooltipFile(base));
  return names;
}

// The match ignores letter case on both sides, so a written "T_Add.php" counts as the run's own
// when it lists "t_add.php". The files that do not match are kept in their written order.
std::vector<std::string> sharedFilesAmong(const RunOptions& options, const std::vector<std::string>& written) {
  std::vector<std::string> own = projectFilesOfRun(options);
  for (std::string& file : own) file = lowerAscii(file);
  std::vector<std::string> shared;
  for (const std::string& file : written)
    if (std::find(own.begin(), own.end(), lowerAscii(file)) == own.end()) shared.push_back(file);
  return shared;
}

// The pages are listed first, then the login-check includes of the pages' language only, then the
// administration pages with their header and stylesheet.
std::vector<std::string> loginFilesOfRun(const RunOptions& o) {
  const std::string& ext = o.pageExt;
  std::vector<std::string> names;
  if (writerWanted(WriterId::LoginFormPage, o)) {
    for (const char* page : {"login_form", "login", "login_invalid", "logout"}) names.push_back(page + ext);
    if (o.php())
      for (const PhpInclude include : kLoginCheckIncludes) names.emplace_back(phpIncludeFile(include));
    else
      for (const AspInclude include : kAspLoginCheckIncludes) names.emplace_back(aspIncludeFile(include));
  }
  if (writerWanted(WriterId::AdminMenu, o)) {
    for (const char* page : {"admin_connect", "admin_menu", "admin_add_form", "admin_add", "admin_delete",
                             "admin_edit_detail", "admin_edit_search_form", "admin_edit_search_results",
                             "admin_edit_update", "admin_login", "admin_login_form", "admin_login_invalid"})
      names.push_back(page + ext);
    names.push_back("admin_header.inc");
    names.push_back("admin_styles.css");
  }
  return names;
}

// With no record at all, neither check below runs. The first of the run's own files, in
// `projectFilesOfRun` order, that is recorded for a differently spelled table and still exists is
// the one named in the refusal.
std::optional<std::string> otherTablesPageRefusal(const fs::path& outputDir, const RunOptions& options) {
  const PageOwners owners = readPageOwners(outputDir);
  if (owners.empty()) return std::nullopt;
  const std::string table = RunSpelling::spelled(options.table.name);
  for (const std::string& file : projectFilesOfRun(options)) {
    const auto owner = owners.find(lowerAscii(file));
    if (owner == owners.end() || owner->second.table == table || !isFile(outputDir / owner->second.file)) continue;
    const std::string& other = owner->second.table;
    return "The page \"" + owner->second.file + "\" in the output folder " + outputDir.string() + " was written for the table \"" +
           other + "\": the pages of the table \"" + table +
           "\" would replace it. Nothing was written.\r\n\r\n"
           "Please generate the table \"" + table + "\" into a folder of its own, or give its project a name of "
           "its own (its project file name) that names no page of the table \"" + other + "\".";
  }
  // The log-in and administration files are shared by the projects of the
  // folder that log in on one login table: written for another database's,
  // they would lock those projects' visitors out.
  const auto login = loginFilesOfRun(options);
  // A run that writes no log-in or administration files cannot replace them.
  if (login.empty()) return std::nullopt;
  const std::string loginTable = loginKeys(options).suffix;
  // Any record counts here, not just the run's own files: a page of another table that logs in on
  // a different login table and still exists refuses the run. An empty `loginTable` marks a page
  // that does not log in. The refusal names the first log-in file, for example "login_form.php",
  // or "admin_connect.php" when only administration pages are wanted.
  for (const auto& [lower, owner] : owners) {
    if (owner.table == table || owner.loginTable.empty() || owner.loginTable == loginTable ||
        !isFile(outputDir / owner.file))
      continue;
    return "The page \"" + login.front() + "\" in the output folder " + outputDir.string() +
           " is the log-in page of the table \"" + owner.table +
           "\" as well, whose pages log in on the login table of another database: the log-in pages of the table \"" +
           table + "\" would replace it. Nothing was written.\r\n\r\n"
           "Please generate the table \"" + table + "\" into a folder of its own, or from the database of the table \"" +
           owner.table + "\".";
  }
  return std::nullopt;
}

// Written files are matched against `own` and `login` by exact spelling. Own files carry the login
// table only when the project logs in, log-in files always carry it, and shared files are skipped.
void recordPageOwners(const fs::path& outputDir, const RunOptions& options, const std::vector<std::string>& written) {
  PageOwners owners = readPageOwners(outputDir);
  const auto own = projectFilesOfRun(options);
  const auto login = loginFilesOfRun(options);
  const std::string table = RunSpelling::spelled(options.table.name);
  const std::string loginTable = loginKeys(options).suffix;
  bool changed = false;
  for (const std::string& file : written) {
    PageOwner owner{file, table, {}};
    if (std::find(own.begin(), own.end(), file) != own.end()) {
      if (usesLogin(options)) owner.loginTable = loginTable;
    } else if (std::find(login.begin(), login.end(), file) != login.end()) {
      owner.loginTable = loginTable;
    } else {
      continue;
    }
    // A record that says it already is left as it is.
    PageOwner& kept = owners[lowerAscii(file)];
    if (kept.file == owner.file && kept.table == owner.table && kept.loginTable == owner.loginTable) continue;
    kept = std::move(owner);
    changed = true;
  }
  std::error_code ec;
  // A record still under the former file name forces a rewrite even when nothing changed, so that
  // it moves to the new name.
  const bool former = fs::exists(outputDir / kFormerPageOwnersFile, ec);
  if (!changed && !former) return;
  // The guard line comes first, then one line per owner in the map's key order.
  std::string text = std::string(kPageOwnersGuard) + "\r\n";
  for (const auto& [lower, owner] : owners) {
    // A table name holding a line break cannot be kept on one line.
    if (owner.table.find_first_of("\r\n") != std::string::npos) continue;
    text += pageOwnerLine(owner) + "\r\n";
  }
  // The old record is removed only once the new one exists as a file, so a failed write still
  // leaves one record behind.
  writeFileAtomically((outputDir / kPageOwnersFile).string(), text);
  // The former record was served as it stood.
  if (former && isFile(outputDir / kPageOwnersFile)) fs::remove(outputDir / kFormerPageOwnersFile, ec);
}

}  // namespace kelo
