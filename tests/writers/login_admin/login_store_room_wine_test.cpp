// ASP's store of failed log-ins, run by Wine's cscript: a key whose only
// line is a count given back ("key 0", what a log-in let in leaves) still
// has its room, so the next log-in is not held back; a shard full of
// other keys' recent failures has none for a new key.

#include <gtest/gtest.h>

#include <string>

#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {
namespace {

// The store's VBScript functions, without the page's script marks (and
// without its JScript clock, which keloRoomFor does not ask).
std::string storeFunctions() {
  std::string text = siteFileAsWritten("kelo_login_store.asp");
  text = text.substr(0, text.find("<script"));
  for (const char* mark : {"<%", "%>"})
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, 2);
  return text;
}

TEST(LoginStoreRoomWineTest, AKeyWithACountGivenBackHasRoomAndAFullShardHasNone) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the log-in store is not run");
  const std::string script = "Dim keloLoginWindow, full, i\nkeloLoginWindow = 60\n" + storeFunctions() + R"(
WScript.Echo "given back alone: " & keloRoomFor("c1 0" & vbLf, "c1", 100000)
WScript.Echo "given back beside another: " & keloRoomFor("p1@127.0.0.1 0" & vbLf & "c1 0" & vbLf, "c1", 100000)
WScript.Echo "empty: " & keloRoomFor("", "a127.0.0.1", 100000)
full = ""
For i = 1 To 100
     full = full & "a10.0.0." & i & " 99990" & vbLf
Next
WScript.Echo "full, a new key: " & keloRoomFor(full, "a127.0.0.1", 100000)
WScript.Echo "full, one of its keys: " & keloRoomFor(full, "a10.0.0.7", 100000)
WScript.Echo "done"
)";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output);
  ASSERT_NE(output->find("done"), std::string::npos) << "the script did not run: " << *output;
  EXPECT_NE(output->find("given back alone: True"), std::string::npos) << *output;
  EXPECT_NE(output->find("given back beside another: True"), std::string::npos) << *output;
  EXPECT_NE(output->find("empty: True"), std::string::npos) << *output;
  EXPECT_NE(output->find("full, a new key: False"), std::string::npos) << *output;
  EXPECT_NE(output->find("full, one of its keys: True"), std::string::npos) << *output;
}

}  // namespace
}  // namespace kelo::testing
