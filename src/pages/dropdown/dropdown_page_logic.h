#pragma once

#include "schema/wizard_connection.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ExitWizard;
class ProjectModel;
template <class Name>
struct LookUpOf;
using LookUp = LookUpOf<std::string>;
struct WizardServices;

// The Drop-down page's handlers: the four steps that build a look-up entry
// (field, linked table, value field of the same type, display field), the
// list of entries, the help balloons and the row, whose Next records the
// type word of every entry's value field.
class DropDownPageLogic : public PageLogic {
 public:
  enum class Help { Field, LinkedTable, ValueField, DisplayField, List };

  // Side tables are read through `open`.
  DropDownPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, schema::BackendOpener open);

  // Each time the page is shown: step 1.
  void activate();
  void chooseField(int index);
  void chooseLinkedTable(int index);
  // The value field must be of the drop-down field's type.
  void chooseValueField(int index);
  void chooseDisplayField(int index);
  void add();
  // A click on entry n of the list offers to remove it.
  void remove(int n);
  void explain(Help help);

  void next();
  void back();

 private:
  // Shows the refusal of a look-up's column or linked table the project
  // file cannot hold.
  bool refusedNames(const LookUp& lookUp);

  schema::BackendOpener open_;
};

}  // namespace kelo
