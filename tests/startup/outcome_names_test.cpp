// The outcomes of start-up, the welcome page and the way out print by
// name: what a failed comparison of them shows.
#include <gtest/gtest.h>

#include "pages/start/welcome_page_logic.h"
#include "pages/wizard/exit_wizard.h"
#include "startup/example_copy.h"
#include "startup/example_projects.h"
#include "startup/update_check.h"

namespace kelo {
namespace {

using ::testing::PrintToString;

TEST(OutcomeNames, EachPrintsAsItsName) {
  EXPECT_EQ(PrintToString(UpdateOutcome::Unknown), "Unknown");
  EXPECT_EQ(PrintToString(UpdateOutcome::DownloadOpened), "DownloadOpened");
  EXPECT_EQ(PrintToString(ExampleCopyOutcome::Declined), "Declined");
  EXPECT_EQ(PrintToString(ExampleCopyOutcome::Copied), "Copied");
  EXPECT_EQ(PrintToString(ExampleSet::Painters), "Painters");
  EXPECT_EQ(PrintToString(WelcomeExample::Dogs), "Dogs");
  EXPECT_EQ(PrintToString(ImportOutcome::NotInstalled), "NotInstalled");
  EXPECT_EQ(PrintToString(ImportOutcome::Refused), "Refused");
  EXPECT_EQ(PrintToString(ImportOutcome::Finished), "Finished");
  EXPECT_EQ(PrintToString(ExitWizard::Outcome::StayedOpen), "StayedOpen");
  EXPECT_EQ(PrintToString(ExitWizard::Outcome::AlreadyExiting), "AlreadyExiting");
  // A value no enumerator has shows as its number.
  EXPECT_EQ(PrintToString(static_cast<ImportOutcome>(6)), "6");
}

}  // namespace
}  // namespace kelo
