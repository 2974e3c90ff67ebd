/*
 * Builds the list of generated files that a run offers for upload. Each candidate name is paired
 * with whether the project's settings call for that file. The list keeps only entries that are
 * both wanted and reported by the run as produced, in the order they were entered. Page names are
 * built by joining the run's page base name, a suffix and the page extension.
 */
#include "generate/upload_list.h"

#include "generate/compat_include.h"
#include "generate/run_context.h"
#include "model/project_model.h"

namespace kelo {

std::vector<std::string> uploadListFor(const RunContext& run) {
  const auto& m = run.model;
  const auto& g = m.frmGenerate;
  const std::string& base = run.pageBaseName();
  const std::string& ext = run.pageExt();
  // A check box counts as on only at value 1; a value of 0 or 2 leaves the file out.
  auto on = [](const CheckBox& box) { return box.value() == 1; };

  std::vector<std::pair<std::string, bool>> entries = {
      // The stylesheet the pages link to is the one the run wrote.
      {on(m.frmDesign.globalStyleCheck) ? "styles.css" : base + "_styles.css", true},
      {base + "_connect" + ext, true},
      {std::string(kCompatIncludeName), true},
      {"main.js", true},
      {"style.js", true},
      {"style_sf.js", true},
      {base + "_menu" + ext, on(g.GenMenuCheck)},
      {base + "_header.inc", !on(m.frmDesign.omitheadercheck)},
      {base + "_personal_header.inc", !m.frmDesign.personalheader.text().empty()},
      {base + "_personal_footer.inc", !m.frmDesign.personalfooter.text().empty()},
      {base + "_search_form" + ext, on(g.GenSearchFormCheck)},
      {base + "_search_results" + ext, on(g.GenSearchResultsCheck)},
      {base + "_detail" + ext, on(g.GenDetailCheck)},
      {base + "_edit_detail" + ext, on(g.GenEditDetailCheck)},
      {base + "_edit_update" + ext, on(g.GenEditDetailCheck)},
      {base + "_add_form" + ext, on(g.GenAddFormCheck)},
      {base + "_add" + ext, on(g.GenAddFormCheck)},
      {base + "_delete" + ext, on(g.GenDeleteCheck)},
  };
  // The administration files are written only together with the login pages.
  const bool admin = on(g.generateAdminCheck) && on(m.frmOptions.loginGenerateLoginPages);
  for (const char* name : {"admin_connect", "admin_menu", "admin_add_form", "admin_add", "admin_delete",
                           "admin_edit_detail", "admin_edit_search_form", "admin_edit_search_results",
                           "admin_edit_update"}) {
    // name is a C string, so adding ext (a std::string) yields the file name. One flag covers
    // every administration file.
    entries.emplace_back(name + ext, admin);
  }
  entries.emplace_back("admin_header.inc", admin);
  for (const char* name : {"admin_login", "admin_login_form", "admin_login_invalid"}) {
    entries.emplace_back(name + ext, admin);
  }
  entries.emplace_back("admin_styles.css", admin);
  entries.emplace_back("transparent.gif", admin);
  const bool login = on(m.frmOptions.loginGenerateLoginPages);
  for (const char* name : {"login_form", "login", "login_invalid", "logout"}) entries.emplace_back(name + ext, login);
  // The ASP date helper is listed only for MySQL projects whose pages are not PHP.
  entries.emplace_back("mysql_date.asp", on(m.frmDatabase.MySQLCheck) && !run.php());

  std::vector<std::string> list;
  for (auto& [name, wanted] : entries) {
    // Both tests are needed: a file the settings want but the run did not write is left off, as is
    // a file written but not wanted. entries is not read again, so its names can be moved.
    if (wanted && run.produced(name)) list.push_back(std::move(name));
  }
  return list;
}

}  // namespace kelo
