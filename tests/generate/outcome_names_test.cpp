// A run's outcomes print by name: what a failed comparison of them shows.
#include <gtest/gtest.h>

#include "run/driver.h"
#include "run/generation_run.h"

namespace kelo {
namespace {

using ::testing::PrintToString;

TEST(RunOutcomeNames, EachPrintsAsItsName) {
  EXPECT_EQ(PrintToString(RunOutcome::Completed), "Completed");
  EXPECT_EQ(PrintToString(RunOutcome::TemplateRefused), "TemplateRefused");
  EXPECT_EQ(PrintToString(RunOutcome::Stopped), "Stopped");
  EXPECT_EQ(PrintToString(DriverOutcome::InputCheckFailed), "InputCheckFailed");
  EXPECT_EQ(PrintToString(static_cast<RunOutcome>(9)), "9");
}

}  // namespace
}  // namespace kelo
