#pragma once

#include <string_view>
#include <vector>

#include "model/controls.h"
#include "model/design_colours.h"
#include "base/errors.h"
#include "model/pages/advanced_page.h"
#include "model/pages/database_page.h"
#include "model/pages/design_page.h"
#include "model/pages/dropdown_page.h"
#include "model/pages/fields_page.h"
#include "model/pages/formatting_page.h"
#include "model/pages/ftp_page.h"
#include "model/pages/generate_page.h"
#include "model/pages/load_page.h"
#include "model/pages/mysql_page.h"
#include "model/pages/options_page.h"
#include "model/pages/relations_page.h"
#include "model/pages/save_page.h"
#include "model/pages/start_page.h"
#include "model/pages/tables_page.h"
#include "model/shared_state.h"

namespace kelo {

// One project as the wizard holds it: every page with its controls, the
// values shared by all pages and the design colours. Built once per run.
class ProjectModel {
 public:
  ProjectModel();
  ProjectModel(const ProjectModel&) = delete;
  ProjectModel& operator=(const ProjectModel&) = delete;

  StartPage frmStart;
  LoadPage frmLoad;
  DatabasePage frmDatabase;
  TablesPage frmTables;
  FieldsPage frmFields;
  MySQLPage frmMySQL;
  FormattingPage frmFormatting;
  AdvancedPage frmAdvanced;
  DropDownPage frmDropDown;
  RelationsPage frmRelations;
  DesignPage frmDesign;
  OptionsPage frmOptions;
  GeneratePage frmGenerate;
  FtpPage frmFTP;
  SavePage frmSave;

  SharedState shared;
  DesignColours designRgb;

  // The pages in wizard order.
  const std::vector<Page*>& pages() const { return pages_; }
  Page* page(std::string_view name) const;
  // A control by its "page.control" address, or nullptr.
  Control* find(std::string_view key) const;

  // A control of a known kind by address; a wrong address is a programming
  // error and throws.
  template <typename T>
  T& get(std::string_view key) const {
    if (auto* c = dynamic_cast<T*>(find(key))) return *c;
    throw KeloError(ErrorNumber::InvalidPropertyValue, "ProjectModel", "No such control: " + std::string(key));
  }

 private:
  void bindMirrors();
  void trackChanges();

  std::vector<Page*> pages_;
};

// The change handling between pages that other parts of the program rely on
// (database type, page base name, layout options).
void wirePageReactions(ProjectModel& model);

}  // namespace kelo
