/*
 * Tests the Additional Options page logic over a ProjectModel, fake wizard services (dialogs,
 * windows, help and a quit count) and a fake database. The login checkboxes depend on each other:
 * ticking any permission turns on login and administration pages, and unticking the last turns
 * them off and clears the administrator. The tests show next() giving the image-size advice and
 * the administrator warning, and refusing over-long login-table values before any database work.
 * Once those pass, it creates the login table and moves to Generate whatever the database answers.
 * Other tests cover trailing-slash trimming, picking and clearing fields behind a Yes/No question,
 * and Back, Help and Close.
 */
#include "pages/options/options_page_logic.h"

#include <gtest/gtest.h>

#include "fake_backend.h"
#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "schema/login_table.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using F = OptionsPageLogic::Field;

struct OptionsFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  ExitWizard exit{m, fakes.services};
  schema::test::FakeDatabase db;
  OptionsPageLogic logic{m, fakes.services, exit, db.opener()};
  OptionsPage& o = m.frmOptions;

  // Choosing MySQL with a server and database name gives next() a database to work on. Options is
  // shown at 120,80 so the Generate page's placement can be compared, and projectChanged is reset
  // so each test starts unchanged.
  OptionsFixture() {
    m.frmLoad.mySqlOption.select();
    m.frmDatabase.dbserverName.setText("db.example");
    m.frmDatabase.dbName.setText("dogs");
    fakes.windows.move(PageId::Options, 120, 80);
    fakes.windows.show(PageId::Options);
    m.shared.projectChanged = false;
  }
  // Titles of every dialog shown so far, in order, so a test can compare the whole sequence.
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const auto& box : fakes.dialogs.shown) out.push_back(box.title);
    return out;
  }
  std::optional<PageId> shown() const { return fakes.windows.shownPage(); }
};

TEST_F(OptionsFixture, TickingAPermissionAsksForLoginAndAdministrationPages) {
  // Ticking Add alone also ticks Generate Login Pages and the Generate page's admin check, sets
  // adminPagesWanted and marks the project changed.
  o.loginAdd.setValue(1);
  EXPECT_EQ(o.loginGenerateLoginPages.value(), 1);
  EXPECT_EQ(m.frmGenerate.generateAdminCheck.value(), 1);
  EXPECT_TRUE(m.shared.adminPagesWanted);
  EXPECT_TRUE(m.shared.projectChanged);

  // Another box ticked, then unticked again: the rest stays.
  o.loginSearchView.setValue(1);
  o.loginAdminUserName.setText("admin");
  o.loginAdminPassword.setText("secret");
  // Search View is still ticked, so unticking Add leaves the login-page ticks and the typed
  // administrator in place.
  o.loginAdd.setValue(0);
  EXPECT_EQ(o.loginGenerateLoginPages.value(), 1);
  EXPECT_EQ(m.frmGenerate.generateAdminCheck.value(), 1);
  EXPECT_EQ(o.loginAdminUserName.text(), "admin");
}

TEST_F(OptionsFixture, UntickingTheLastPermissionTurnsEverythingOffAndForgetsTheAdministrator) {
  o.loginSearchModify.setValue(1);
  // The test sets indCheck directly, without going through the permissions.
  o.indCheck.setValue(1);  // as a project file can
  o.loginAdminUserName.setText("admin");
  o.loginAdminPassword.setText("secret");
  // The four permissions are unticked one by one, and only the last one turns off the login pages,
  // Individual Login and the administrator.
  for (CheckBox* box : {&o.loginSearchView, &o.loginAdd, &o.loginDelete, &o.loginSearchModify}) box->setValue(0);
  EXPECT_EQ(o.loginGenerateLoginPages.value(), 0);
  EXPECT_EQ(o.indCheck.value(), 0);
  EXPECT_EQ(m.frmGenerate.generateAdminCheck.value(), 0);
  EXPECT_FALSE(m.shared.adminPagesWanted);
  EXPECT_EQ(o.loginAdminUserName.text(), "");
  EXPECT_EQ(o.loginAdminPassword.text(), "");
}

TEST_F(OptionsFixture, GenerateLoginPagesAndIndividualLoginCarryThePermissions) {
  // Ticking Individual Login ticks Generate Login Pages and all four permissions.
  o.indCheck.setValue(1);
  for (CheckBox* box : {&o.loginGenerateLoginPages, &o.loginSearchView, &o.loginSearchModify, &o.loginAdd,
                        &o.loginDelete})
    EXPECT_EQ(box->value(), 1) << box->name();
  EXPECT_TRUE(m.shared.adminPagesWanted);

  // Unticking Generate Login Pages unticks every permission, and with the last permission gone the
  // admin check and adminPagesWanted go too.
  o.loginGenerateLoginPages.setValue(0);
  for (CheckBox* box : {&o.loginSearchView, &o.loginSearchModify, &o.loginAdd, &o.loginDelete})
    EXPECT_EQ(box->value(), 0) << box->name();
  EXPECT_EQ(m.frmGenerate.generateAdminCheck.value(), 0);
  EXPECT_FALSE(m.shared.adminPagesWanted);
}

TEST_F(OptionsFixture, NextWithAMissingAdministratorWarnsAfterTheImageMessageAndStays) {
  o.forcedWidth.setText("200");
  o.forcedHeight.setText("150");
  o.loginSearchView.setValue(1);
  o.loginAdminUserName.setText("admin");
  o.indCheck.setValue(1);
  // Two forced sizes bring the Image Options advice first. A user name without a password then
  // brings the Login Options warning, so next() fails, the page stays, Individual Login is cleared
  // and no database is opened.
  EXPECT_FALSE(logic.next());
  EXPECT_EQ(titles(), (std::vector<std::string>{"Image Options", "Login Options"}));
  EXPECT_EQ(fakes.dialogs.shown[0].prompt,
            "You have supplied a 'forced' width and height for your images.  Only one is recommended, to preserve "
            "the aspect ratio.");
  // rfind from position 0 checks only that the prompt starts with this text.
  EXPECT_EQ(fakes.dialogs.shown[1].prompt.rfind("Warning:  You have indicated that you want password protection", 0),
            0u);
  EXPECT_EQ(fakes.dialogs.shown[1].style, MessageStyle::Information);
  EXPECT_EQ(shown(), PageId::Options);
  EXPECT_EQ(o.indCheck.value(), 0) << "Individual Login is unticked all the same";
  EXPECT_TRUE(db.opened.empty());
}

TEST_F(OptionsFixture, NextTakesTheForcedSizesAsFreeText) {
  // Whatever is typed is kept as typed and the page is left; the pages
  // escape it where they write it.
  const char* sizes[] = {"150", "50%", "150px", " 150 ", "abc", "150\" onerror=\"alert(1)"};
  for (const bool height : {false, true}) {
    for (const char* size : sizes) {
      SCOPED_TRACE(std::string(height ? "height " : "width ") + size);
      fakes.dialogs.shown.clear();
      // A successful next() shows Generate, so each round returns to Options before pressing
      // again.
      if (shown() != PageId::Options) fakes.windows.change(*shown(), PageId::Options);
      o.forcedWidth.setText(height ? "" : size);
      o.forcedHeight.setText(height ? size : "");
      EXPECT_TRUE(logic.next());
      EXPECT_TRUE(fakes.dialogs.shown.empty());
      EXPECT_EQ(shown(), PageId::Generate);
      EXPECT_EQ((height ? o.forcedHeight : o.forcedWidth).text(), size);
    }
  }
}

TEST_F(OptionsFixture, NextRefusesWhatTheLoginTableCannotHoldBeforeAnyDatabaseWork) {
  struct Case {
    std::string user, password;
    bool refused;
  };
  // A 41-character user or a 16-character password is refused, while 40 and 15 characters pass.
  // The non-ASCII pair also passes.
  const Case cases[] = {{std::string(41, 'u'), "secret", true},
                        {"admin", std::string(16, 'p'), true},
                        {std::string(40, 'u'), std::string(15, 'p'), false},
                        {"Müllerßtraße", "pässwört", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user + " / " + std::to_string(c.password.size()));
    fakes.dialogs.shown.clear();
    // The database fake is reset so opened and bound reflect this round only.
    db = {};
    if (shown() != PageId::Options) fakes.windows.change(*shown(), PageId::Options);
    o.loginDelete.setValue(1);
    o.loginAdminUserName.setText(c.user);
    o.loginAdminPassword.setText(c.password);
    EXPECT_EQ(logic.next(), !c.refused);
    if (c.refused) {
      ASSERT_EQ(titles(), std::vector<std::string>{"Login Options"});
      EXPECT_NE(fakes.dialogs.shown[0].prompt.find("at most 40 characters"), std::string::npos);
      EXPECT_TRUE(db.opened.empty());
      EXPECT_EQ(shown(), PageId::Options);
    } else {
      // The accepted pair reaches the database as one bound row: user, then password.
      EXPECT_EQ(db.bound, (std::vector<std::vector<std::string>>{{c.user, c.password}}));
      EXPECT_EQ(shown(), PageId::Generate);
    }
  }
}

TEST_F(OptionsFixture, NextWithoutPermissionsDoesNoTableWorkAndMovesOn) {
  // With no permission ticked, next() clears a loaded Generate Login Pages tick without any
  // message or database work. It shows Generate at the same left position, 120, as Options.
  o.loginGenerateLoginPages.setValue(1);  // as a project file can leave it
  EXPECT_TRUE(logic.next());
  EXPECT_TRUE(fakes.dialogs.shown.empty());
  EXPECT_EQ(o.loginGenerateLoginPages.value(), 0);
  EXPECT_TRUE(db.opened.empty());
  EXPECT_EQ(shown(), PageId::Generate);
  EXPECT_EQ(fakes.windows.state(PageId::Generate).left, 120);
}

TEST_F(OptionsFixture, NextMakesTheLoginTableAndMovesOnWhateverTheOutcome) {
  o.loginSearchView.setValue(1);
  o.loginAdminUserName.setText("admin");
  o.loginAdminPassword.setText("secret");
  EXPECT_TRUE(logic.next());
  // The first statement run is the MySQL create statement, matching the fixture's choice. Success
  // is reported last, and Options is not left busy.
  EXPECT_EQ(db.executed.front(), schema::loginCreateStatement(schema::LoginDatabase::MySql));
  EXPECT_EQ(fakes.dialogs.shown.back().prompt, schema::kLoginCreatedText);
  EXPECT_EQ(shown(), PageId::Generate);
  EXPECT_FALSE(fakes.windows.state(PageId::Options).busy);

  // Again, against a database that cannot be reached.
  fakes.windows.change(PageId::Generate, PageId::Options);
  // With the connection refused, the error text is shown but next() still returns true and
  // Generate is shown.
  db.refuseConnection = true;
  EXPECT_TRUE(logic.next());
  EXPECT_EQ(fakes.dialogs.shown.back().prompt, schema::kLoginErrorText);
  EXPECT_EQ(shown(), PageId::Generate);
}

TEST_F(OptionsFixture, LeavingTheFolderAndTheBaseUrlTakesOneTrailingSlash) {
  // Only one trailing "/" is removed, so "images//" keeps one and "/" alone becomes empty. A
  // trailing backslash and inner slashes stay, and the folder and base URL follow the same rule.
  const std::pair<std::string, std::string> cases[] = {
      {"images/", "images"}, {"images//", "images/"}, {"/", ""}, {"pics\\", "pics\\"}, {"", ""}, {"a/b", "a/b"},
      {"../images/", "../images"}};
  for (const auto& [typed, left] : cases) {
    o.picturesFolder.setText(typed);
    logic.leavePicturesFolder();
    EXPECT_EQ(o.picturesFolder.text(), left) << typed;
    o.hyperLinkBaseURL.setText(typed);
    logic.leaveBaseUrl();
    EXPECT_EQ(o.hyperLinkBaseURL.text(), left) << typed;
  }
}

TEST_F(OptionsFixture, AFieldIsPickedFromItsListAndClearedOnlyWhenTheUserSaysYes) {
  struct Case {
    F field;
    ListBox& list;
    TextBox& box;
    const char* title;
    const char* question;
  };
  // Thumbnail shares the Picture title and question, while the hyperlink question says "remove".
  const Case cases[] = {
      {F::Picture, o.choosePictureFromList, o.pictureField, "Picture Field",
       "Are you sure you would like to clear this item?"},
      {F::Thumbnail, o.chooseThumnailsFromList, o.thumbnailField, "Picture Field",
       "Are you sure you would like to clear this item?"},
      {F::Hyperlink, o.chooseHyperlinkFromList, o.hyperlinkField, "Hyperlink Fields",
       "Are you sure you would like to remove this item?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box.name());
    c.list.setItems({"breed", "photo"});
    // Selecting index 1 in the list fills the box with "photo" without any call to the logic.
    c.list.setListIndex(1);
    EXPECT_EQ(c.box.text(), "photo");
    m.shared.projectChanged = false;
    fakes.dialogs.shown.clear();

    fakes.dialogs.answer(MessageButton::No);
    // A No answer changes neither the box nor projectChanged. The question is YesNo with Question
    // style and a Soft shadow.
    logic.askToClear(c.field);
    EXPECT_EQ(c.box.text(), "photo");
    EXPECT_FALSE(m.shared.projectChanged) << "the question alone changes nothing";
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(fakes.dialogs.shown[0].title, c.title);
    EXPECT_EQ(fakes.dialogs.shown[0].prompt, c.question);
    EXPECT_EQ(fakes.dialogs.shown[0].style, MessageStyle::YesNo | MessageStyle::Question);
    EXPECT_EQ(fakes.dialogs.shown[0].shadowLevel, ShadowLevel::Soft);

    fakes.dialogs.answer(MessageButton::Yes);
    logic.askToClear(c.field);
    EXPECT_EQ(c.box.text(), "");
    EXPECT_TRUE(m.shared.projectChanged);
    // A second click on the entry still picked fills the box again.
    logic.pick(c.field);
    EXPECT_EQ(c.box.text(), "photo");
    // An empty box is asked about all the same.
    c.box.setText("");
    fakes.dialogs.answer(MessageButton::Yes);
    logic.askToClear(c.field);
    // Three questions this round (No, Yes and the empty box), so an empty box is not skipped.
    EXPECT_EQ(fakes.dialogs.shown.size(), 3u);
  }
}

TEST_F(OptionsFixture, BackHelpAndCloseWithoutChecks) {
  o.loginSearchView.setValue(1);
  // Back goes to Design without checks, even with a permission ticked and no administrator typed.
  logic.back();
  EXPECT_TRUE(fakes.dialogs.shown.empty());
  EXPECT_EQ(shown(), PageId::Design);
  logic.help();
  EXPECT_EQ(fakes.help.topics, std::vector<int>{1400});
  logic.explain(OptionsPageLogic::Help::Password);
  EXPECT_EQ(fakes.dialogs.shown.back().title, "Password Protection");
  EXPECT_EQ(fakes.dialogs.shown.back().shadowLevel, ShadowLevel::Softer);
  EXPECT_EQ(fakes.dialogs.shown.back().style, MessageStyle::OkOnly);
  fakes.windows.change(PageId::Design, PageId::Options);
  m.frmSave.projectName.setText("");
  m.shared.projectChanged = false;
  // With no project name and no change, close() quits once without a save question and leaves
  // Options as the current page.
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Options);
  EXPECT_EQ(fakes.quits, 1);
}

}  // namespace
}  // namespace kelo
