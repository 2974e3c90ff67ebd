// Merges a page into arbitrary template files. A template can change between
// the run's check and the merge, so the merge must cope with any bytes: no
// crash, and the page is written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "generate/page_frame.h"
#include "support/generation_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelo;
  testing::GenerationFixture fixture;
  // The first byte picks the server language, the rest is the template.
  const bool php = size > 0 && (data[0] & 1) != 0;
  if (size > 0) {
    ++data;
    --size;
  }
  fixture.usePhp(php);
  fixture.model.frmDesign.companyName.setText("Acme");
  const auto templatePath = fixture.dir / "frame.htm";
  testing::writeFile(templatePath, std::string(reinterpret_cast<const char*>(data), size));
  fixture.model.frmDesign.PageTemplate.setText(templatePath.string());

  PageMember member;
  member.suffix = "_search_form";
  member.titleWord = " Search";
  member.preamble = [](Printer& out) { out.line("PREAMBLE"); };
  member.head = [](Printer& out) { out.line("HEAD"); };
  member.body = [](Printer& out) { out.line("BODY"); };
  try {
    writePageFrame(fixture.run, member);
  } catch (const std::exception&) {
    return 0;  // a refused template is reported to the user, not a crash
  }
  if (!std::filesystem::exists(fixture.dir / (php ? "dogs_search_form.php" : "dogs_search_form.asp"))) std::abort();
  return 0;
}
