#pragma once

// A test that needs an outside part (PHP, node, Chromium, a fixture file)
// skips without it, except under KELO_REQUIRE_SERVICES=1 (scripts/test and CI
// set it): there the missing part fails the test, so that a run meant to test
// everything cannot pass by leaving things out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kelo::testing {

inline bool partsRequired() {
  const char* v = std::getenv("KELO_REQUIRE_SERVICES");
  return v && std::string(v) == "1";
}

}  // namespace kelo::testing

// In a test's body or SetUp: the part is missing; WHY is streamed into the
// message.
#define KELO_MISSING_PART(why)                               \
  do {                                                       \
    if (::kelo::testing::partsRequired()) FAIL() << why;     \
    GTEST_SKIP() << why;                                     \
  } while (false)
