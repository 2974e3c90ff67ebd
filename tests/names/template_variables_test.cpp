// The printer's report over every page of the runs (names/site_runs.h):
// no template is given a variable it never uses, and every variable of the
// page frame (the run's names and parameters) is used by some page.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "names/site_runs.h"

namespace kelo::testing {
namespace {

TEST(TemplateVariables, EveryVariableATemplateIsGivenIsUsed) {
  std::set<std::string> unused;
  for (const GeneratedSite& site : generatedSites()) unused.insert(site.unusedVariables.begin(), site.unusedVariables.end());
  std::ostringstream report;
  for (const std::string& variable : unused) report << "    " << variable << "\n";
  EXPECT_TRUE(unused.empty()) << "given to a template that never uses it:\n" << report.str();
}

TEST(TemplateVariables, EveryVariableOfThePageFrameIsUsedBySomePage) {
  std::set<std::string> declared;
  std::set<std::string> used;
  for (const GeneratedSite& site : generatedSites()) {
    declared.insert(site.pageVariables.begin(), site.pageVariables.end());
    used.insert(site.pageVariablesUsed.begin(), site.pageVariablesUsed.end());
  }
  std::ostringstream report;
  for (const std::string& variable : declared)
    if (!used.contains(variable)) report << " «" << variable << "»";
  EXPECT_EQ(report.str(), "") << "no page uses these variables of the page frame";
}

}  // namespace
}  // namespace kelo::testing
