#include <gtest/gtest.h>

#include "services/version.h"

TEST(Version, IsTheVersionUsersSee) { EXPECT_EQ(kelo::versionString(), "3.2.6"); }
