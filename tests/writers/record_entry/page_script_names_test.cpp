// Each record page keeps its own script names in one list: a column named
// like any of them gets a variable of its own, the PHP page parses and the
// ASP page declares every name once; and every name the page's script uses
// is its own or a field's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "asp_checks.h"
#include "base/text.h"
#include "dogs_project.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/edit_detail_facts.h"
#include "writers/record_entry/edit_detail_page.h"
#include "writers/record_entry/edit_update_facts.h"
#include "writers/record_entry/edit_update_page.h"
#include "writers/record_entry/record_facts.h"
#include "writers/detail/detail_page.h"
#include "writers/search_form/search_form_page.h"
#include "writers/search_results/search_results_page.h"

namespace kelo {
namespace {

struct RecordPage {
  const char* name;
  const char* file;
  std::function<void(RunContext&)> write;
  std::function<PageScriptNames(const RunContext&)> ownNames;
  // The variables the page gives its fields, in field order.
  std::function<std::vector<std::string>(const RunContext&)> fieldVariables;
};

std::vector<std::string> recordVariables(const RecordFacts& facts) {
  std::vector<std::string> vars;
  for (const auto& f : facts.fields) vars.push_back(f.var());
  return vars;
}

// With the variables a page takes for a field besides its own: ASP's posted
// date, the edit form's look-up text.
std::vector<std::string> allFieldVariables(const RunContext& run, const std::vector<std::string>& vars) {
  std::vector<std::string> all = vars;
  PageNames update = editUpdateScriptNames(run).variables(run.dialect());
  for (const auto& f : recordFacts(run, update).fields)
    if (!f.postedVar().empty()) all.push_back(f.postedVar());
  PageNames add = addPageScriptNames(run).variables(run.dialect());
  for (const auto& f : recordFacts(run, add, EntryForm::Add).fields)
    if (!f.postedVar().empty()) all.push_back(f.postedVar());
  for (const auto& f : editDetailFacts(run).fields)
    if (!f.lookupVar.empty()) all.push_back(f.lookupVar);
  return all;
}

// The page's text without its functions' bodies, whose names are their own.
std::string withoutFunctions(std::string text, bool php) {
  if (php) {
    for (std::size_t at; (at = text.find("function ")) != std::string::npos;) {
      std::size_t end = text.find('{', at);
      for (int depth = 0; end < text.size(); ++end) {
        if (text[end] == '{') ++depth;
        if (text[end] == '}' && --depth == 0) break;
      }
      text.erase(at, end + 1 - at);
    }
  } else {
    for (std::size_t at; (at = text.find("Function ")) != std::string::npos;) {
      const std::size_t end = text.find("End Function", at);
      text.erase(at, end == std::string::npos ? std::string::npos : end + 12 - at);
    }
  }
  return text;
}

const std::vector<RecordPage>& recordPages() {
  static const std::vector<RecordPage> pages = {
      {"update", "dogs_edit_update", writeEditUpdatePage, editUpdateScriptNames,
       [](const RunContext& run) { return recordVariables(editUpdateFacts(run).record); }},
      {"add", "dogs_add", writeAddPage, addPageScriptNames,
       [](const RunContext& run) {
         PageNames variables = addPageScriptNames(run).variables(run.dialect());
         return recordVariables(recordFacts(run, variables));
       }},
      {"edit form", "dogs_edit_detail", writeEditDetailPage, editDetailScriptNames,
       [](const RunContext& run) {
         std::vector<std::string> vars;
         for (const auto& f : editDetailFacts(run).fields) {
           vars.push_back(f.var());
           // A drop-down's list, option and the rows it is read from, named after
           // the field's posted name.
           if (f.input() == FieldInput::Lookup) {
             for (const char* prefix : {"keloList_", "keloOption_", "keloRows_", "keloRow_"}) vars.push_back(prefix + f.posted());
           }
         }
         return vars;
       }},
  };
  return pages;
}

struct PageScriptNamesTest : ::testing::TestWithParam<bool>, testing::DogsProject {
  PageScriptNamesTest() {
    usePhp(GetParam());
    model.frmDatabase.MySQLCheck.setValue(1);
    model.frmOptions.loginSearchModify.setValue(1);
    model.frmOptions.loginAdd.setValue(1);
    model.frmGenerate.GenDetailCheck.setValue(1);
  }
  ScriptLanguage language() const { return GetParam() ? ScriptLanguage::Php : ScriptLanguage::VbScript; }
  std::string key(const std::string& name) const { return GetParam() ? name : lowerAscii(name); }
  std::string page(const RecordPage& p) const { return output(std::string(p.file) + (GetParam() ? ".php" : ".asp")); }
};

// A column named like each own name of the page (one of two that differ
// only in case on ASP, which does not tell them apart).
TEST_P(PageScriptNamesTest, AColumnNamedLikeAnOwnNameGetsAVariableOfItsOwn) {
  for (const RecordPage& p : recordPages()) {
    SCOPED_TRACE(p.name);
    const std::vector<std::string> own = p.ownNames(run).names(language());
    std::vector<std::string> columns = {"id", "name"};
    std::set<std::string> seen = {"id", "name"};
    for (const auto& n : own) {
      if (!seen.insert(lowerAscii(n)).second) continue;
      addColumn(n, "text", "Nullable");
      columns.push_back(n);
    }
    setDetailFields(columns);
    p.write(run);
    const std::string text = page(p);

    std::set<std::string> ownKeys;
    for (const auto& n : own) ownKeys.insert(key(n));
    const std::vector<std::string> vars = p.fieldVariables(run);
    ASSERT_EQ(vars.size(), columns.size());
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < vars.size(); ++i) {
      EXPECT_FALSE(ownKeys.count(key(vars[i]))) << columns[i] << " shares the page's own " << vars[i];
      EXPECT_TRUE(distinct.insert(key(vars[i])).second) << columns[i] << " shares " << vars[i];
    }
    // The request check's flag is one of them, on both languages.
    EXPECT_TRUE(ownKeys.count(key("keloBadRequest")));
    if (GetParam()) {
      expectPhpParses(std::string(p.file) + ".php");
    } else {
      const std::set<std::string> declared = testing::expectBalancedAndDeclaredOnce(text);
      // The update and add pages declare their fields' variables.
      if (std::string(p.name) != "edit form") {
        for (std::size_t i = 0; i < vars.size(); ++i) {
          if (columns[i] != "id") {
            EXPECT_TRUE(declared.count(lowerAscii(vars[i]))) << vars[i];
          }
        }
      }
    }
  }
}

// A column a record page cannot name as it is gets its kfEncodedName, as on
// every other page, whatever the page's own names are; the page writes it
// under that name.
TEST_P(PageScriptNamesTest, EveryRecordPageWritesAColumnItCannotKeepInTheOneEncoding) {
  for (const char* column : {"key", "first name", "kf_x"}) addColumn(column, "text", "Nullable");
  setDetailFields({"id", "name", "key", "first name", "kf_x"});
  const std::vector<std::string> want = {"id", "name", "kf_key", "kf_first_20name", "kf_kf__x"};
  for (const RecordPage& p : recordPages()) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.fieldVariables(run), want);
    p.write(run);
    const std::string text = page(p);
    for (std::size_t i = 2; i < want.size(); ++i)
      EXPECT_NE(text.find((GetParam() ? "$" : "") + want[i]), std::string::npos) << want[i];
    EXPECT_FALSE(std::regex_search(text, std::regex(R"(\bf_(key|first|kf))"))) << "a name of another encoding";
  }
}

// Every variable the PHP page's script names, and every name the ASP page
// declares, is the page's own or a field's: the list is whole.
TEST_P(PageScriptNamesTest, EveryNameThePageUsesIsInItsList) {
  setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID"});
  model.frmMySQL.checkboxFieldsList.setItems({"breed_id"});
  for (const RecordPage& p : recordPages()) {
    SCOPED_TRACE(p.name);
    p.write(run);
    const std::string text = withoutFunctions(page(p), GetParam());
    std::set<std::string> known;
    for (const auto& n : p.ownNames(run).names(language())) known.insert(key(n));
    for (const auto& v : allFieldVariables(run, p.fieldVariables(run))) known.insert(key(v));
    std::set<std::string> used;
    if (GetParam()) {
      const std::regex variable(R"(\$([A-Za-z_][A-Za-z0-9_]*))");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), variable); it != std::sregex_iterator(); ++it)
        used.insert((*it)[1].str());
      for (const char* php : {"HTTP_GET_VARS", "HTTP_POST_VARS", "HTTP_SESSION_VARS", "_SESSION", "_POST", "_GET",
                              "_SERVER", "GLOBALS"})
        used.erase(php);
    } else {
      for (const auto& n : testing::expectBalancedAndDeclaredOnce(text)) used.insert(n);
      // The names it sets without declaring them.
      const std::regex assigned(R"(^(?:Set |For Each |For )?([A-Za-z][A-Za-z0-9_]*)\s*(?:=|In ))", std::regex::icase);
      for (const std::string& s : testing::aspStatementLines(text)) {
        std::smatch m;
        if (std::regex_search(s, m, assigned)) used.insert(lowerAscii(m[1].str()));
      }
    }
    for (const auto& n : used) EXPECT_TRUE(known.count(key(n))) << n << " is not in the page's list";
  }
}

// The search, results and detail pages take a field's variable and the
// names made from it (a range's upper bound, the picture's, a total's) from
// their PageNames: every other variable they use is one the rule never
// gives a column, so no column can overwrite it. A new variable of those
// pages must join the rule's list.
TEST_P(PageScriptNamesTest, TheSearchResultsAndDetailPagesOwnNoNameAColumnCouldTake) {
  const std::vector<std::string> fields = {"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner"};
  setDetailFields(fields);
  model.frmFields.searchColumnsList.setItems({"name", "born", "price", "vaccinated", "notes"});
  model.frmFields.reportColumnsList.setItems({"name", "born", "price", "vaccinated", "owner"});
  model.frmAdvanced.chosenSearchRangesList.setItems({"price", "born"});
  model.frmAdvanced.chosenColumnTotals.setItems({"price"});
  model.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
  model.frmOptions.pictureField.setText("owner");
  // The names the pages' names hand out: the columns' variables and the
  // totals' names, which a column named like one would see given way.
  PageNames names = PageNames::sharedPages(language());
  names.columns(namesOf(fields));
  std::set<std::string> handedOut;
  for (const auto& f : fields) handedOut.insert(key(names.variable(f)));
  const TotalNames& total = names.totals("price");
  for (const auto* name : {&total.total, &total.query, &total.recordset}) handedOut.insert(key(*name));
  // ASP's copy of a posted value: the results page keeps its criteria's
  // variables apart with them (claimed with the variable: PageNames::variable with tails).
  std::set<std::string> claimedByTheResultsPage;
  for (const char* field : {"born", "price"})
    for (const char* tail : {"old", "_range2old"}) claimedByTheResultsPage.insert(key(std::string(field) + tail));
  const std::vector<std::pair<std::string, std::function<void(RunContext&)>>> pages = {
      {"dogs_search_form", writeSearchFormPage},
      {"dogs_search_results", writeSearchResultsPage},
      {"dogs_detail", writeDetailPage},
  };
  for (const auto& [file, write] : pages) {
    SCOPED_TRACE(file);
    write(run);
    const std::string text = withoutFunctions(output(file + (GetParam() ? ".php" : ".asp")), GetParam());
    std::set<std::string> used;
    if (GetParam()) {
      const std::regex variable(R"(\$([A-Za-z_][A-Za-z0-9_]*))");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), variable); it != std::sregex_iterator(); ++it)
        used.insert((*it)[1].str());
    } else {
      for (const auto& n : testing::expectBalancedAndDeclaredOnce(text)) used.insert(n);
      const std::regex assigned(R"(^(?:Set |For Each |For )?([A-Za-z][A-Za-z0-9_]*)\s*(?:=|In ))", std::regex::icase);
      for (const std::string& s : testing::aspStatementLines(text)) {
        std::smatch m;
        if (std::regex_search(s, m, assigned)) used.insert(m[1].str());
      }
    }
    for (const auto& n : used) {
      if (handedOut.count(key(n)) || claimedByTheResultsPage.count(key(n)) || isPhpReservedName(n)) continue;
      EXPECT_NE(key(scriptVariableName(n, language())), key(n)) << n << " would be a column's variable as it is";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PhpAndAsp, PageScriptNamesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Php" : "Asp"; });

}  // namespace
}  // namespace kelo
