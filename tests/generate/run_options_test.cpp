#include "generate/run_options.h"

#include <gtest/gtest.h>

#include <functional>

#include "generate/dialect.h"
#include "generate/page_names.h"
#include "run/driver.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

// The Generate page's raw box: only a ticked box makes raw pages; the greyed
// state a project file can hold does not, though it drops the stylesheet
// link and the form separators, which test for any value but 0.
TEST(RunOptionsTest, RawPagesOnlyWhenTheBoxIsTicked) {
  struct Case {
    int value;
    bool raw;
    bool rawOrGreyed;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}}) {
    SCOPED_TRACE(c.value);
    ProjectModel model;
    model.frmGenerate.rawPagesCheck.setValue(c.value);
    EXPECT_EQ(readRunOptions(model).raw, c.raw);
    EXPECT_EQ(readRunOptions(model).rawOrGreyed, c.rawOrGreyed);
  }
}

// Two boxes of the Design page: one writes the shared styles.css instead of
// the project's stylesheet, the other makes the pages link to it.
TEST(RunOptionsTest, GlobalStylesheetWrittenAndLinkedApart) {
  for (const auto& [write, link] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    ProjectModel model;
    model.frmDesign.globalStyleCheck.setValue(write ? 1 : 0);
    model.frmDesign.useGlobalStyleCheck.setValue(link ? 1 : 0);
    const auto layout = readRunOptions(model).layout;
    EXPECT_EQ(layout.writeGlobalStyles, write);
    EXPECT_EQ(layout.useGlobalStyles, link);
  }
}

TEST(RunOptionsTest, DatabaseTypeIsTheLoadPagesChoice) {
  struct Case {
    std::function<void(ProjectModel&)> choose;
    std::optional<Database> type;
  };
  const Case cases[] = {
      {[](ProjectModel&) {}, std::nullopt},
      {[](ProjectModel& m) { m.frmLoad.accessOption.select(); }, Database::Access},
      {[](ProjectModel& m) { m.frmLoad.sqlServerOption.select(); }, Database::SqlServer},
      {[](ProjectModel& m) { m.frmLoad.mySqlOption.select(); }, Database::MySql},
  };
  for (const auto& c : cases) {
    ProjectModel model;
    c.choose(model);
    const RunOptions options = readRunOptions(model);
    EXPECT_EQ(options.database(), c.type);
    if (c.type) {
      EXPECT_TRUE(options.is(*c.type));
    }
  }
}

// The pages' SQL is MySQL's for PHP pages and whenever the Database page's
// MySQL box is ticked, whatever the Load page's type; else the type's, none
// read as SQL Server.
TEST(RunOptionsTest, SqlDialectIsMySqlsForPhpAndTheMySqlBoxElseTheLoadPagesType) {
  struct Case {
    std::optional<Database> type;
    bool mysqlBox;
    Database sql;
  };
  const Case cases[] = {
      {std::nullopt, false, Database::SqlServer}, {Database::Access, false, Database::Access},
      {Database::SqlServer, false, Database::SqlServer}, {Database::MySql, false, Database::SqlServer},
      {std::nullopt, true, Database::MySql},      {Database::Access, true, Database::MySql},
      {Database::SqlServer, true, Database::MySql},     {Database::MySql, true, Database::MySql},
  };
  for (const Script script : {Script::Asp, Script::Php}) {
    for (const auto& c : cases) {
      RunOptions options;
      options.script = script;
      options.setDatabase(c.type, c.mysqlBox, false, false);
      EXPECT_EQ(options.sqlDialect(), script == Script::Php ? Database::MySql : c.sql)
          << (c.type ? static_cast<int>(*c.type) : -1) << " box " << c.mysqlBox;
    }
  }
}

// The language, delimiters and field table are the ones the driver (here
// the fixture) settled in the project; a settled run keeps what it read.
TEST(RunOptionsTest, RunReadsTheProjectUntilSettled) {
  testing::GenerationFixture f;
  f.model.frmDesign.recordsPerPage.setText("25");
  f.model.frmTables.tableName.setText("dogs");
  f.setDetailFields({"id", "name"});
  EXPECT_EQ(f.run.options().script, Script::Asp);
  EXPECT_EQ(f.run.options().fields, (std::vector<DbName>{"id", "name"}));
  EXPECT_EQ(f.run.options().recordsPerPage, 25);
  EXPECT_EQ(f.run.options().table.name, "dogs");
  EXPECT_EQ(f.run.options().runToken, "dogs_57");

  f.usePhp(true);
  const RunOptions& php = f.run.options();
  EXPECT_TRUE(php.php());
  EXPECT_EQ(php.scriptOpen, "<?php");
  EXPECT_EQ(php.pageExt, ".php");
  f.model.frmDesign.recordsPerPage.setText("0");
  EXPECT_EQ(f.run.options().recordsPerPage, std::nullopt);
  EXPECT_EQ(&f.run.options(), &php);

  f.run.settleOptions();
  f.model.frmDesign.recordsPerPage.setText("5");
  EXPECT_EQ(f.run.options().recordsPerPage, std::nullopt);
}

// The detail page's facts come from the saved choices, as a project file
// holds them: the currency list (the Fields page's check list is built only
// by the wizard's Table page, so a batch run would see it empty), the
// picture size, the hyperlink, the relation frames and the edit button.
TEST(RunOptionsTest, DetailFactsAreTheSavedChoices) {
  ProjectModel model;
  model.frmFields.chosenCurrencyList.setItems({"price", "fee"});
  model.frmFields.CurrencyCheckList.addItem("weight", true);
  model.frmAdvanced.chosenColumnTotals.setItems({"price"});
  model.frmOptions.forcedWidth.setText("120");
  model.frmOptions.forcedHeight.setText("90");
  model.frmOptions.hyperlinkField.setText("website");
  model.frmOptions.hyperlinkPopupCheck.setValue(1);
  model.frmOptions.email.setValue(0);
  model.frmOptions.hyperLinkBaseURL.setText("https://dogs.example");
  model.frmOptions.hyperLinkText.setText("Visit");
  model.frmRelations.relatedTablesFieldsList.setItems({"owner_id,owners,id", "id,Dog Shows,dog"});
  model.frmDropDown.selectedDropDownList.setItems({"breed,breeds,id,title", "kennel,kennels,code"});
  model.frmRelations.Link.select();
  model.frmRelations.IframeWidth.setText("400");
  model.frmRelations.IframeHeight.setText("300");
  model.frmRelations.IframeScrollingCheckbox.setValue(1);
  model.frmRelations.LinkTarget.setText("related");
  const RunOptions o = readRunOptions(model);
  EXPECT_EQ(o.currencyFields, (std::vector<DbName>{"price", "fee"}));
  EXPECT_EQ(o.totalledFields, std::vector<DbName>{"price"});
  EXPECT_EQ(o.pictures.forcedWidth, "120");
  EXPECT_EQ(o.pictures.forcedHeight, "90");
  EXPECT_EQ(o.pictures.hyperlinkField, "website");
  EXPECT_TRUE(o.pictures.hyperlinkNewWindow);
  EXPECT_FALSE(o.pictures.hyperlinkMail);
  EXPECT_EQ(o.pictures.hyperlinkBase, "https://dogs.example");
  EXPECT_EQ(o.pictures.hyperlinkText, "Visit");
  // Each stored line read once into its named parts: local field, related
  // table, foreign field; field, linked table, value field, display field
  // (a short line repeats its last part).
  EXPECT_EQ(o.relations.related, (std::vector<RelatedTable>{{"owner_id", "owners", "id"}, {"id", "Dog Shows", "dog"}}));
  EXPECT_EQ(o.lookUps, (std::vector<LookUpList>{{"breed", "breeds", "id", "title"}, {"kennel", "kennels", "code", "code"}}));
  EXPECT_TRUE(o.relations.links);
  EXPECT_FALSE(o.relations.frames);
  EXPECT_EQ(o.relations.frameWidth, "400");
  EXPECT_EQ(o.relations.frameHeight, "300");
  EXPECT_TRUE(o.relations.frameScrolling);
  EXPECT_EQ(o.relations.linkTarget, "related");

  // The edit button: the detail page generated, and not as a page alone.
  struct Case {
    int detail, detailOnly;
    bool button;
  };
  for (const Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{0, 0, false}, Case{2, 0, false}}) {
    model.frmGenerate.GenDetailCheck.setValue(c.detail);
    model.frmGenerate.GenDetailOnly.setValue(c.detailOnly);
    EXPECT_EQ(readRunOptions(model).detailEditButton, c.button) << c.detail << " " << c.detailOnly;
  }
}

// PHP pages need the PHP box ticked and the MySQL box: the one rule the
// driver settles the run's language by.
TEST(RunOptionsTest, PhpIsChosenWithMySqlOnly) {
  for (const auto& [php, mysql] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    ProjectModel model;
    model.frmGenerate.PHP.setValue(php);
    model.frmDatabase.MySQLCheck.setValue(mysql);
    EXPECT_EQ(phpChosen(model), php == 1 && mysql == 1) << php << mysql;
  }
}

TEST(DialectTest, SaysTheSameThingInEachLanguage) {
  testing::GenerationFixture f;
  const Dialect asp = f.run.dialect();
  EXPECT_EQ(asp.requestValue("name", Dialect::From::Url), "Request(\"name\")");
  EXPECT_EQ(asp.requestValue("name", Dialect::From::Form), "Request.Form(\"name\")");
  EXPECT_EQ(asp.sessionValue("SSS_privilege"), "Session(\"SSS_privilege\")");

  f.usePhp(true);
  const Dialect php = f.run.dialect();
  EXPECT_EQ(php.requestValue("name", Dialect::From::Url), "$HTTP_GET_VARS['name']");
  EXPECT_EQ(php.requestValue("name", Dialect::From::Form), "$HTTP_POST_VARS['name']");
  EXPECT_EQ(php.sessionValue("SSS_privilege"), "$HTTP_SESSION_VARS['SSS_privilege']");
}

// What the record pages write through the dialect: values in the page's
// text, encoded for URLs and HTML, and page text shown on a condition.
TEST(DialectTest, ValuesAndConditionalBlocksInEachLanguage) {
  struct Case {
    bool php;
    std::string echoed, url, html, ifBlock, elseBlock, endIf;
  };
  const Case cases[] = {
      {false, "<%=itemNumber%>", "Server.URLEncode(key & \"\")", "Server.HTMLEncode(key & \"\")",
       "<%\nIf keloFound Then\n%>", "<%\nElse\n%>", "<%\nEnd If\n%>"},
      {true, "<?=$itemNumber?>", "urlencode($key)", "htmlspecialchars((string)$key, ENT_QUOTES, 'ISO-8859-1')",
       "<?php\nif ($keloFound)\n{\n?>", "<?php\n}\nelse\n{\n?>", "<?php\n}\n?>"},
  };
  for (const Case& c : cases) {
    testing::GenerationFixture f;
    f.usePhp(c.php);
    const Dialect d = f.run.dialect();
    SCOPED_TRACE(c.php ? "PHP" : "ASP");
    EXPECT_EQ(d.echo(d.pageVariable("itemNumber")), c.echoed);
    EXPECT_EQ(d.urlEncode(d.pageVariable("key")), c.url);
    EXPECT_EQ(d.htmlEncode(d.pageVariable("key")), c.html);
    EXPECT_EQ(d.ifBlock(d.pageVariable("keloFound")), c.ifBlock);
    // A column named like the page's own "key" gets a variable of its own.
    PageNames names = PageNames::sharedPages(c.php ? ScriptLanguage::Php : ScriptLanguage::VbScript);
    names.columns({"key", "breed"});
    EXPECT_EQ(names.expression("key"), c.php ? "$kf_key" : "kf_key");
    EXPECT_EQ(names.expression("breed"), c.php ? "$breed" : "breed");
    EXPECT_EQ(d.elseBlock(), c.elseBlock);
    EXPECT_EQ(d.endIfBlock(), c.endIf);
    EXPECT_EQ(d.pick("php", "asp"), c.php ? "php" : "asp");
  }
}

// The lines that read the level afresh, with the simple keys the guard tests
// give.
std::vector<std::string> rereadLines() {
  return {"if (isset($HTTP_SESSION_VARS['SSS_user']) && is_numeric($HTTP_SESSION_VARS['SSS_user']))  // the level as the login table holds it now",
          "{",
          "     require(\"dogs_connect.php\");",
          "     $keloLevelLink = mysql_pconnect($Host, $User, $Password);",
          "     mysql_select_db($DBName, $keloLevelLink);",
          "     $keloLevelRows = mysql_query(\"SELECT privilege, password, username FROM login WHERE ID = \" . (int)$HTTP_SESSION_VARS['SSS_user'], $keloLevelLink);",
          "     $keloLevelRow = $keloLevelRows ? mysql_fetch_row($keloLevelRows) : false;",
          "     // A level from 1 to 5, and still the user (ID, name and password) the session logged in as.",
          "     if ($keloLevelRow && in_array((string)$keloLevelRow[0], array('1', '2', '3', '4', '5'), true)",
          "         && isset($HTTP_SESSION_VARS['SSS_pass'])",
          "         && (string)$HTTP_SESSION_VARS['SSS_pass'] === keloLoginPrint($KeloSiteKey, (int)$HTTP_SESSION_VARS['SSS_user'], $keloLevelRow[2], $keloLevelRow[1]))",
          "          $HTTP_SESSION_VARS['SSS_privilege'] = (int)$keloLevelRow[0];",
          "     else  // the user is gone or another, has a level outside 1 to 5 or a new password: logged out",
          "          unset($HTTP_SESSION_VARS['SSS_user'], $HTTP_SESSION_VARS['SSS_privilege'], $HTTP_SESSION_VARS['SSS_pass']);",
          "}",
          "else",
          "     unset($HTTP_SESSION_VARS['SSS_privilege']);"};
}

LoginKeys simpleKeys() {
  LoginKeys keys;
  keys.privilege = "SSS_privilege";
  keys.user = "SSS_user";
  keys.fingerprint = "SSS_pass";
  keys.denied = "SSS_denied";
  keys.connectFile = "dogs_connect.php";
  return keys;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b, std::vector<std::string> c) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

// The PHP guard in its three shapes: the shallow one, the braced one and
// the results page's deep one with its direct first store.
TEST(DialectTest, PhpLoginGuardShapes) {
  testing::GenerationFixture f;
  f.usePhp(true);
  LoginGuard guard;
  guard.keys = simpleKeys();
  guard.returnPage = "\"dogs_search_form.php\"";
  guard.sessionKey = "SSS_page_dogs_57";
  {
    StringLineSink sink;
    Printer out(sink, {});
    f.run.dialect().writeLoginGuard(out, guard);
    EXPECT_EQ(sink.lines(), joined({
                                "$redirect = \"login_form.php\";",
                                "$SSS_page = \"dogs_search_form.php\";",
                                "$SSS_page_dogs_57 = $SSS_page;  // sets unique SSS_page",
                                "if (!isset($HTTP_SESSION_VARS['SSS_page_dogs_57']))",
                                "     session_register(\"SSS_page_dogs_57\");",
                                "else",
                                "     $HTTP_SESSION_VARS['SSS_page_dogs_57'] = $SSS_page;"}, rereadLines(), {
                                "if (isset($HTTP_SESSION_VARS['SSS_privilege']))",
                                "{",
                                " if ($HTTP_SESSION_VARS['SSS_privilege'] < 1) // If person has not logged in with view "
                                "privileges...",
                                " {",
                                "     $HTTP_SESSION_VARS['SSS_denied'] = 1;  // the login form says why",
                                "     header(\"Location:$redirect\");  // Send him/her to the login page!",
                                "     exit;",
                                " }",
                                "}",
                                "else",
                                "{",
                                "header(\"Location:$redirect\");  // Send him/her to the login page!",
                                "exit;",
                                "}",
                            }));
  }
  {
    guard.phpBraces = true;
    guard.phpBlankBeforeRegistration = true;
    StringLineSink sink;
    Printer out(sink, {});
    f.run.dialect().writeLoginGuard(out, guard);
    const auto& lines = sink.lines();
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 11),
              (std::vector<std::string>{"", "if (!isset($HTTP_SESSION_VARS['SSS_page_dogs_57']))", "{",
                                        "session_register(\"SSS_page_dogs_57\");", "}", "else", "{",
                                        "$HTTP_SESSION_VARS['SSS_page_dogs_57'] = $SSS_page;"}));
  }
  {
    guard.phpBraces = false;
    guard.phpBlankBeforeRegistration = false;
    guard.phpBlankBeforePrivilegeCheck = true;
    guard.phpDirectStore = true;
    guard.phpDeepIndent = true;
    guard.phpStop = "die();";
    StringLineSink sink;
    Printer out(sink, {});
    f.run.dialect().writeLoginGuard(out, guard);
    const auto& lines = sink.lines();
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[4], "     $HTTP_SESSION_VARS['SSS_page_dogs_57'] = $SSS_page;");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 25), rereadLines());
    EXPECT_EQ(lines[27], "     if ($HTTP_SESSION_VARS['SSS_privilege'] < 1) // If person has not logged in with view "
                         "privileges...");
    EXPECT_EQ(lines[29], "         $HTTP_SESSION_VARS['SSS_denied'] = 1;  // the login form says why");
    EXPECT_EQ(lines[30], "         header(\"Location:$redirect\");  // Send him/her to the login page!");
    EXPECT_EQ(lines[31], "         die();");
    EXPECT_EQ(lines[36], "     header(\"Location:$redirect\");  // Send him/her to the login page!");
    EXPECT_EQ(lines[37], "     die();");
  }
}

}  // namespace
}  // namespace kelo
