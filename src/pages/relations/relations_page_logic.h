#pragma once

#include "schema/wizard_connection.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ExitWizard;
class FilePicker;
class ProjectModel;
template <class Name>
struct RelationOf;
using Relation = RelationOf<std::string>;
struct WizardServices;

// The Relations page's handlers: the four steps that build a relation
// (field, related table or project, foreign field of the same type), the
// list of relations, the Iframe and Link display options, the help balloons
// and the row, whose Next reminds the user of every relation and completes
// the detail fields.
class RelationsPageLogic : public PageLogic {
 public:
  enum class Help { Field, Table, ForeignField, Add, Display };

  // Side tables are read through `open`; related projects are picked with
  // `files`.
  RelationsPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, FilePicker& files,
                     schema::BackendOpener open);

  // Each time the page is shown: step 1.
  void activate();
  void chooseField(int index);
  void chooseRelatedTable(int index);
  // The "/" button: another project as the related table.
  void chooseRelatedProject();
  // The foreign field must be of the relational field's type.
  void chooseForeignField(int index);
  // The user's click on the Iframe or the Link option, also on the one
  // already chosen (a fresh page's Iframe gets its sizes so).
  void chooseIframe();
  void chooseLink();
  void add();
  // A click on entry n of the list offers to remove it.
  void remove(int n);
  void explain(Help help);

  void next();
  void back();

 private:
  // Shows the refusal of a relation's column or related table the project
  // file cannot hold.
  bool refusedNames(const Relation& relation);
  void showIframeOptions();
  void showLinkOptions();

  FilePicker& files_;
  schema::BackendOpener open_;
};

}  // namespace kelo
