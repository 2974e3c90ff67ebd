// IIS runs a page only when its @ directive is the first thing in it (ASP
// 0140 otherwise): every ASP page of the runs and of the example copies
// starts with it, and the files the pages include have none.
#include <gtest/gtest.h>

#include "every_page_runs.h"

namespace kelo::testing {
namespace {

TEST(AspDirectiveFirst, EveryPageStartsWithItsDirective) {
  for (const auto& [source, files] : allFiles()) {
    for (const auto& [name, text] : files) {
      SCOPED_TRACE(source + ": " + name);
      if (isInclude(name)) {
        EXPECT_EQ(text.find("<%@"), std::string::npos) << "an include holds a directive";
        continue;
      }
      EXPECT_EQ(text.rfind("<%@ LANGUAGE=VBScript CODEPAGE=65001 %>\r\n", 0), 0u)
          << "first line: " << text.substr(0, text.find('\n'));
      EXPECT_EQ(text.find("<%@", 1), std::string::npos) << "a second directive";
    }
  }
}

}  // namespace
}  // namespace kelo::testing
