// The personal header and footer includes.
//
// How the body is copied, and why:
// - A "</body>" on the same line as the body start tag ("<body>Hi</body>")
//   ends the copy there too, so the include holds "Hi" alone rather than
//   the end tag and everything after it.
// - A source line may also end in a lone LF (files saved on Linux), and a
//   source that is not UTF-8 is read as Windows-1252, as the page template
//   is: generated files are UTF-8.

#include "writers/support/personal_includes.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "generate/run_context.h"
#include "services/dialogs.h"
#include "base/line_io.h"
#include "base/text.h"

namespace kelo {
namespace {

constexpr std::string_view kBodyStart = "<body";
constexpr std::string_view kBodyEnd = "</body>";

// Adds one line of body text; true when it held "</body>" and the copy ends.
bool copyBodyLine(const std::string& line, std::vector<std::string>& out) {
  const auto end = findIgnoringCase(line, kBodyEnd);
  out.push_back(line.substr(0, end));
  return end != std::string::npos;
}

std::vector<std::string> readSource(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw std::runtime_error("not a file: " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> lines;
  std::string line;
  while (readLine(in, line)) lines.push_back(decodeProjectText(line));
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return lines;
}

void writePersonalInclude(RunContext& run, const std::string& source, const std::string& suffix,
                          const std::string& word) {
  if (source.empty()) return;
  try {
    // The include is opened first: a missing source leaves it empty.
    auto sink = run.create(run.pageBaseName() + suffix);
    Printer out(*sink, {});
    for (const auto& line : copyHtmlBody(readSource(source))) out.raw(line);
    sink->close();
  } catch (const std::exception&) {
    MessageBoxRequest box;
    box.prompt = "Error: " + word + " file [" + source + "] does not exist in this location.";
    box.style = MessageStyle::Critical;
    box.title = "Generate Warning";
    box.shadowLevel = ShadowLevel::Light;
    run.dialogs.msgBox(box);
  }
}

}  // namespace

std::vector<std::string> copyHtmlBody(const std::vector<std::string>& source) {
  std::vector<std::string> out;
  std::size_t i = 0;
  std::size_t at = std::string::npos;
  for (; i < source.size(); ++i) {
    at = findIgnoringCase(source[i], kBodyStart);
    if (at != std::string::npos) break;
  }
  if (i == source.size()) return out;
  // The start tag may go on over further lines; its end is the first ">".
  std::string rest = source[i].substr(at + kBodyStart.size());
  auto close = rest.find('>');
  while (close == std::string::npos) {
    if (++i == source.size()) return out;
    rest = source[i];
    close = rest.find('>');
  }
  if (copyBodyLine(rest.substr(close + 1), out)) return out;
  for (++i; i < source.size(); ++i) {
    if (copyBodyLine(source[i], out)) break;
  }
  return out;
}

void writePersonalHeader(RunContext& run) {
  writePersonalInclude(run, run.options().layout.personalHeader, "_personal_header.inc", "Header");
}

void writePersonalFooter(RunContext& run) {
  writePersonalInclude(run, run.options().layout.personalFooter, "_personal_footer.inc", "Footer");
}

}  // namespace kelo
