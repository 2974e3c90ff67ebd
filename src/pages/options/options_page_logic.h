#pragma once

#include <string>

#include "schema/wizard_connection.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ExitWizard;
class ProjectModel;
struct WizardServices;

// One trailing "/" removed (a lone "/" leaves nothing; "\" stays).
std::string withoutTrailingSlash(std::string text);

// The Options page's handlers: the picture, thumbnail and hyperlink fields,
// the help texts, and Next (which has the `login` table made or checked when
// login pages are wanted), Back, Help and Close.
class OptionsPageLogic : public PageLogic {
 public:
  enum class Field { Picture, Thumbnail, Hyperlink };
  enum class Help { PictureField, ThumbnailField, HyperlinkField, HyperlinkDisplay, BaseUrl, Password };

  OptionsPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, schema::BackendOpener open);

  // A click on an entry of a field list: the entry goes into the field box.
  void pick(Field field);
  // A click on a field box: asks, and Yes empties it.
  void askToClear(Field field);
  // The pictures folder and the base URL lose the focus.
  void leavePicturesFolder();
  void leaveBaseUrl();
  void explain(Help help);

  // False when the page stays.
  bool next();
  void back();

 private:
  bool loginAccountAccepted();
  void makeLoginTableThenLeave();

  schema::BackendOpener open_;
};

}  // namespace kelo
