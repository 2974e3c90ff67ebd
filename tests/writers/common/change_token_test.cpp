#include "writers/common/change_token.h"

#include <gtest/gtest.h>

#include <string>

#include "generate/line_sink.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The token is made from a source an attacker cannot predict: PHP's
// random_bytes, ASP's GUIDs from the system (not the session id and Rnd);
// the ASP check reads it from the posted form only.
TEST(ChangeTokenTest, TheTokenComesFromACryptographicSourceAndAPostedForm) {
  testing::GenerationFixture f;
  f.usePhp(false);
  StringLineSink asp;
  Printer aspOut(asp, f.run.vars());
  writeAspChangeToken(aspOut, f.run);
  const std::string aspText = joined(asp.lines());
  EXPECT_NE(aspText.find("Server.CreateObject(\"Scriptlet.TypeLib\").Guid"), std::string::npos) << aspText;
  EXPECT_EQ(aspText.find("Rnd"), std::string::npos) << aspText;
  EXPECT_EQ(aspText.find("SessionID"), std::string::npos) << aspText;
  EXPECT_NE(aspChangeTokenMatches(aspOut, f.run).find("Request.Form(\"keloToken\")"), std::string::npos);

  f.usePhp(true);
  StringLineSink php;
  Printer phpOut(php, {});
  writePhpChangeToken(phpOut, f.run);
  EXPECT_NE(joined(php.lines()).find("bin2hex(random_bytes(16))"), std::string::npos);
}

// The delete button posts its hidden form; the token is one of its fields.
TEST(ChangeTokenTest, DeleteGoesThroughAPostedFormWithTheToken) {
  testing::GenerationFixture f;
  f.usePhp(true);
  StringLineSink sink;
  Printer out(sink, f.run.vars());
  EXPECT_EQ(deleteLinkScript(out),
            "javascript:if (confirm(&quot;Delete this record?&quot;) == true) document.forms.keloDelete.submit()");
  EXPECT_EQ(deleteForm(out, f.run, "admin_delete.php", {{"ID", "<?=$ID?>"}}),
            "<form name=\"keloDelete\" method=\"post\" action=\"admin_delete.php\" style=\"margin:0\">"
            "<input type=\"hidden\" name=\"ID\" value=\"<?=$ID?>\">"
            "<input type=\"hidden\" name=\"keloToken\" value=\"<?=$keloToken?>\"></form>");
}

}  // namespace
}  // namespace kelo
