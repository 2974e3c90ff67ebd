#include "pages/options/options_page_logic.h"

#include <algorithm>

#include "model/project_model.h"
#include "pages/wizard/project_names_notice.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_jobs.h"
#include "pages/wizard/page_windows.h"
#include "schema/login_table.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

constexpr MessageStyle kQuestionStyle = MessageStyle::YesNo | MessageStyle::Question;

using Help = OptionsPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::PictureField,
     {"This is a field in your database that you are storing the names of images in your database. Pick it "
      "from the list: the detail page then shows the picture whose file name the field holds, taken from "
      "the subfolder named below it. Give a forced width or height to size every picture alike, tick "
      "Bottom of Page to show it under the record, and tick ext to add the extension to names stored "
      "without one.",
      "Picture Field", MessageStyle::OkOnly, ShadowLevel::Softer}},
    {Help::ThumbnailField,
     {"This provides the option of a thumbnail on the search results page. Pick the field that holds the "
      "file names of the small pictures; they are taken from the subfolder named below it. Tick Results "
      "Thumbnail to show them in the results (rows layout only), Popup to open the full picture in a window "
      "of its own, and ext to add the extension to names stored without one.",
      "Thumbnail Field", MessageStyle::OkOnly, ShadowLevel::Softer}},
    {Help::HyperlinkField,
     {"This would be a field in your database that you have chosen to store either links, images, or email "
      "addresses. Pick it from the list and the detail page shows its value as a link. Choose Normal "
      "Hyperlink for a plain link, Email link to write a mail to the address the field holds, or Popup "
      "page to open the link in a new window. Click the field box to remove the choice again.",
      "Hyperlink Field", MessageStyle::OkOnly, ShadowLevel::Softer}},
    {Help::HyperlinkDisplay,
     {"This is just the text that you would like displayed on the detail page in place of the literal "
      "hyperlink, for example 'Visit the web site' or 'Send a mail'. Every record then shows the same text, "
      "and a click on it follows the record's own link. Leave it empty to show each link as it is stored.",
      "Hyperlink Display Text", MessageStyle::OkOnly, ShadowLevel::Softer}},
    {Help::BaseUrl,
     {"This is used to prepend any hyperlink field from your database with more URL information. When the "
      "field holds only the last part of each address, such as a page name, enter the common beginning "
      "here, for example 'http://www.example.com/pages'; a '/' is put between the two. A '/' typed at the "
      "end is removed. Leave it empty when the field holds whole addresses.",
      "Hyperlink Base URL", MessageStyle::OkOnly, ShadowLevel::Softer}},
    {Help::Password,
     {"This will force users to login based on a privilege that is setup by the Administrator in the login "
      "table. For those pages that you wish to be password protected please place a checkmark next to "
      "them.  Fill in the administrator username and password for administrator login purposes.",
      "Password Protection", MessageStyle::OkOnly, ShadowLevel::Softer}},
};

struct FieldControls {
  ListBox& list;
  TextBox& box;
  const char* question;
  const char* title;
};

FieldControls fieldControls(OptionsPage& o, OptionsPageLogic::Field field) {
  using F = OptionsPageLogic::Field;
  switch (field) {
    case F::Picture:
      return {o.choosePictureFromList, o.pictureField, "Are you sure you would like to clear this item?",
              "Picture Field"};
    case F::Thumbnail:
      return {o.chooseThumnailsFromList, o.thumbnailField, "Are you sure you would like to clear this item?",
              "Picture Field"};
    case F::Hyperlink: break;
  }
  return {o.chooseHyperlinkFromList, o.hyperlinkField, "Are you sure you would like to remove this item?",
          "Hyperlink Fields"};
}

// The hourglass on the page while the database work blocks it.
}  // namespace

std::string withoutTrailingSlash(std::string text) {
  if (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

OptionsPageLogic::OptionsPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit,
                                   schema::BackendOpener open)
    : PageLogic(PageId::Options, model, services, exit), open_(std::move(open)) {}

void OptionsPageLogic::pick(Field field) {
  FieldControls c = fieldControls(m_.frmOptions, field);
  if (c.list.listIndex() < 0) return;
  c.box.setText(c.list.selectedText());
  m_.shared.projectChanged = true;
}

void OptionsPageLogic::askToClear(Field field) {
  FieldControls c = fieldControls(m_.frmOptions, field);
  const MessageAnswer answer =
      services_.dialogs.msgBox(messageBox(c.question, kQuestionStyle, c.title, ShadowLevel::Soft));
  if (answer == MessageButton::Yes) c.box.setText("");
}

void OptionsPageLogic::leavePicturesFolder() {
  TextBox& box = m_.frmOptions.picturesFolder;
  box.setText(withoutTrailingSlash(box.text()));
}

void OptionsPageLogic::leaveBaseUrl() {
  TextBox& box = m_.frmOptions.hyperLinkBaseURL;
  box.setText(withoutTrailingSlash(box.text()));
}

void OptionsPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

bool OptionsPageLogic::next() {
  OptionsPage& o = m_.frmOptions;
  // Forced Width and Forced Height are free text ("150", "50%", "150px"):
  // the pages write them as attribute values, escaped.
  o.indCheck.setValue(0);
  // A picture, thumbnail or hyperlink field the table does not have would
  // fail every detail page: chosen again, or cleared, first.
  if (tellMissingNamesOn(m_, services_.dialogs, PageId::Options,
                         "Please choose it from the list, or clear it with a click in its box.", "Additional Options"))
    return false;
  if (!o.forcedWidth.text().empty() && !o.forcedHeight.text().empty())
    services_.dialogs.msgBox(
        messageBox("You have supplied a 'forced' width and height for your images.  Only one is "
                   "recommended, to preserve the aspect ratio.",
                   MessageStyle::Information, "Image Options", ShadowLevel::Soft));
  if (o.loginGenerateLoginPages.ticked() && anyPermissionTicked(o) && !loginAccountAccepted()) return false;
  if (!anyPermissionTicked(o)) {
    o.loginGenerateLoginPages.setValue(0);
    o.indCheck.setValue(0);
  }
  if (o.loginGenerateLoginPages.ticked()) {
    makeLoginTableThenLeave();
    return true;
  }
  showPage(PageId::Generate);
  return true;
}

// The administrator's user name and password the login pages need: both
// given, and no longer than the login table holds.
bool OptionsPageLogic::loginAccountAccepted() {
  const OptionsPage& o = m_.frmOptions;
  Dialogs& dialogs = services_.dialogs;
  const std::string& user = o.loginAdminUserName.text();
  const std::string& password = o.loginAdminPassword.text();
  if (user.empty() || password.empty()) {
    dialogs.msgBox(messageBox(
        "Warning:  You have indicated that you want password protection for at least some of your pages, and "
        "that you want login screens generated at this time, yet you have not supplied a valid administrator "
        "username and password. Please do so, or uncheck [Generate Login Pages].",
        MessageStyle::Information, schema::kLoginTitle, ShadowLevel::Soft));
    return false;
  }
  // What the login table cannot hold would fail after the table was made,
  // or be cut short so that the administrator could never log in.
  if (schema::characterCount(user) > schema::kLoginNameWidth ||
      schema::characterCount(password) > schema::kLoginPasswordWidth) {
    dialogs.msgBox(
        messageBox("The administrator user name can have at most 40 characters and the password at "
                   "most 15, as the login table holds no more. Please shorten them.",
                   MessageStyle::Exclamation, schema::kLoginTitle, ShadowLevel::Soft));
    return false;
  }
  return true;
}

// The table is made on a worker; what it has to say is shown once it is
// done, and the page is left only then.
void OptionsPageLogic::makeLoginTableThenLeave() {
  const std::string user = m_.frmOptions.loginAdminUserName.text();
  const std::string password = m_.frmOptions.loginAdminPassword.text();
  auto boxes = std::make_shared<KeptBoxes>();
  auto table = std::make_shared<schema::LoginTable>(schema::SchemaReaderContext{m_, *boxes, open_, {}});
  startPageJob(
      services_, page(), [table, user, password] { table->provide(user, password); },
      [this, boxes, table](std::exception_ptr failure) {
        boxes->showAll(services_.dialogs);
        if (failure) std::rethrow_exception(failure);
        // The run's check for the table reads the table list, made before.
        ListBox& tables = m_.frmTables.tables;
        if (table->present() && std::find(tables.items().begin(), tables.items().end(), "login") == tables.items().end())
          tables.addItem("login");
        showPage(PageId::Generate);
      });
}

void OptionsPageLogic::back() { showPage(PageId::Design); }

}  // namespace kelo
