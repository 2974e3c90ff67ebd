// kelo_request.php's mending of a redirect: a Location's bytes outside
// printable ASCII percent-encoded (keloLocationEncoded), and a bare name
// made the script's folder's under extra path (keloPlainLocation), both
// patterns the table's; run by PHP over a table of addresses, and a fault
// planted in each pattern caught there.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "writers/common/value_patterns.h"
#include "writers/scripts/site_files.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

struct LocationCase {
  const char* address;  // a PHP string literal's text
  const char* sent;     // under /site/page.php/extra
  const char* plain;    // with no extra path
};
constexpr LocationCase kLocationCases[] = {
    {"dogs_list.php?x=1", "/site/dogs_list.php?x=1", "dogs_list.php?x=1"},
    {"list.php?q=a b", "/site/list.php?q=a%20b", "list.php?q=a%20b"},
    {"caf\\xC3\\xA9.php", "/site/caf%C3%A9.php", "caf%C3%A9.php"},
    {"a%20b.php", "/site/a%20b.php", "a%20b.php"},
    {"x.php?t=\\x7F\\x09~!", "/site/x.php?t=%7F%09~!", "x.php?t=%7F%09~!"},
    // An address of its own: a scheme (of any case), a slash, a backslash.
    {"http://example.org/a", "http://example.org/a", "http://example.org/a"},
    {"HTTPS://example.org/", "HTTPS://example.org/", "HTTPS://example.org/"},
    {"/other/page.php", "/other/page.php", "/other/page.php"},
    {"\\\\other\\\\page.php", "\\other\\page.php", "\\other\\page.php"},
    {"1http:x.php", "/site/1http:x.php", "1http:x.php"},
};

std::string locations(const std::string& request) {
  const TempDir scratch;
  std::ofstream(scratch.path() / "kelo_request.php", std::ios::binary) << request;
  std::string script = "<?php\nrequire 'kelo_request.php';\n";
  for (const bool extra : {true, false}) {
    script += extra ? "$_SERVER['PATH_INFO'] = '/extra';\n$_SERVER['SCRIPT_NAME'] = '/site/page.php';\n"
                    : "unset($_SERVER['PATH_INFO']);\n";
    for (const LocationCase& c : kLocationCases)
      script += "echo '[', keloLocationEncoded(keloPlainLocation(\"" + std::string(c.address) + "\")), \"]\\n\";\n";
  }
  std::ofstream(scratch.path() / "locations.php", std::ios::binary) << script;
  return runPhp(shellQuoted((scratch.path() / "locations.php").string()), scratch.path());
}

std::string expectedLocations() {
  std::string expected;
  for (const bool extra : {true, false})
    for (const LocationCase& c : kLocationCases) expected += "[" + std::string(extra ? c.sent : c.plain) + "]\n";
  return expected;
}

TEST(RequestLocationTest, ARedirectIsEncodedAndKeptInTheScriptsFolder) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  EXPECT_EQ(locations(siteFileAsWritten("kelo_request.php")), expectedLocations());
}

// Each pattern planted wrong, caught on its own addresses: a space left
// raw; a backslash's address taken for a bare name.
TEST(RequestLocationTest, AFaultPlantedInEachPatternFails) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  const struct {
    std::string sound;
    std::string planted;
    std::string caught;
  } plants[] = {
      {textPattern(TextPattern::NotPrintableAscii), R"([^\x20-\x7E])", "[/site/list.php?q=a b]"},
      {textPattern(TextPattern::AbsoluteAddress), R"((?:[a-z][a-z0-9+.-]*:|[\/]))", R"([/site/\other\page.php])"},
  };
  for (const auto& plant : plants) {
    SCOPED_TRACE(plant.planted);
    std::string request = siteFileAsWritten("kelo_request.php");
    const auto at = request.find(plant.sound);
    ASSERT_NE(at, std::string::npos) << "kelo_request.php holds no " << plant.sound;
    request.replace(at, plant.sound.size(), plant.planted);
    const std::string output = locations(request);
    EXPECT_NE(output.find(plant.caught), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace kelo::testing
