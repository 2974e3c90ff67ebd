#include "writers/scripts/site_files.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "generate/line_sink.h"
#include "generate/page_names.h"
#include "generate/printer.h"
#include "generate/site_numbers.h"
#include "writers/common/catalogue_order.h"
#include "writers/common/read_refusal.h"
#include "writers/common/text_checks.h"
#include "writers/login_admin/last_administrator.h"
#include "writers/scripts/login_limit_blocks.h"
#include "writers/scripts/rich_text_rules.h"

namespace kelo {
namespace {

// The language of the allow list a line marks, or nothing for any other
// line: "// kelo:rich-text-rules" in PHP and JavaScript, "' kelo:..." in ASP.
std::optional<RichTextLanguage> rulesMarkedBy(std::string_view line, std::string_view path) {
  const auto start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  std::string_view comment;
  if (line.starts_with("// ")) {
    comment = "// ";
  } else if (line.starts_with("' ")) {
    comment = "' ";
  } else {
    return std::nullopt;
  }
  if (line.substr(comment.size()) != kRichTextRulesMarker) return std::nullopt;
  if (comment == "// " && path.ends_with(".php")) return RichTextLanguage::Php;
  if (comment == "// " && path.ends_with(".js")) return RichTextLanguage::JavaScript;
  if (comment == "' " && path.ends_with(".asp")) return RichTextLanguage::Asp;
  throw std::logic_error("site file " + std::string(path) + " marks an allow list in a language it is not written in");
}

constexpr std::array kSiteTexts{
    // keloUnsearchable's (kelo_column_checks.asp), as the pages' checks of a text refuse it.
    SiteText{"controlCharacterReason", kControlCharacterReason},
    // A read the database refused (kelo_compat.php, kelo_read.asp).
    SiteText{"queryRefusedReason", kQueryRefusedReason},
};

// The value a site file names as "[kelo:NAME]": the sentence or the number
// of that name (generate/site_numbers.h), or the request name the
// templates print as «NAME» (PageParameters).
std::string siteValue(std::string_view name) {
  for (const auto& [textName, text] : kSiteTexts) {
    if (textName != name) continue;
    if (text.find_first_of("\\'\"") != std::string_view::npos)
      throw std::logic_error("the sentence " + std::string(name) + " holds a quote or a backslash");
    return std::string(text);
  }
  for (const auto& [templateName, value] : PageParameters::allTemplateNames())
    if (templateName == name) return value;
  return std::to_string(siteNumber(name).value);
}

// The line with each "[kelo:NAME]" written as its value.
std::string withSiteValues(std::string_view line) {
  constexpr std::string_view open = "[kelo:";
  std::string written;
  for (auto at = line.find(open); at != std::string_view::npos; at = line.find(open)) {
    const auto end = line.find(']', at);
    if (end == std::string_view::npos) throw std::logic_error("a site file names a value without its closing ]");
    written.append(line.substr(0, at));
    const auto name = line.substr(at + open.size(), end - at - open.size());
    written += siteValue(name);
    line.remove_prefix(end + 1);
  }
  written.append(line);
  return written;
}

}  // namespace

std::span<const SiteText> siteTexts() { return kSiteTexts; }

std::string_view siteFile(std::string_view path) {
  for (const auto& file : siteFiles()) {
    if (file.path == path) return file.bytes;
  }
  throw std::logic_error("no site file " + std::string(path) + " is built into the program");
}

void writeSiteFile(LineSink& sink, std::string_view path) {
  std::string_view bytes = siteFile(path);
  Printer out(sink, {});
  // The sink ends every line with CR LF itself; a test holds every carried
  // file to CR LF lines, so what is written equals the file.
  while (!bytes.empty()) {
    const auto end = bytes.find("\r\n");
    if (end == std::string_view::npos) throw std::logic_error("site file " + std::string(path) + " ends without CR LF");
    const std::string_view line = bytes.substr(0, end);
    const auto indentWidth = line.find_first_not_of(' ');
    const auto block = indentWidth == std::string_view::npos || !path.ends_with(".php")
                           ? std::nullopt
                           : loginLimitBlockMarkedBy(line.substr(indentWidth));
    if (const auto language = rulesMarkedBy(line, path)) {
      const auto indent = out.withIndent(indentWidth);
      writeRichTextRules(out, *language);
    } else if (block) {
      const auto indent = out.withIndent(indentWidth);
      writeLoginLimitBlock(out, *block);
    } else if (indentWidth != std::string_view::npos && path.ends_with(".php") &&
               lastAdministratorVerdictMarkedBy(line.substr(indentWidth))) {
      const auto indent = out.withIndent(indentWidth);
      writePhpLastAdministratorVerdict(out);
    } else if (indentWidth != std::string_view::npos && path.ends_with(".php") &&
               orderClassingMarkedBy(line.substr(indentWidth))) {
      const auto indent = out.withIndent(indentWidth);
      writePhpOrderClassing(out);
    } else if (indentWidth != std::string_view::npos && path.ends_with(".php") &&
               memberNumberMarkedBy(line.substr(indentWidth))) {
      const auto indent = out.withIndent(indentWidth);
      writePhpMemberNumber(out);
    } else {
      out.raw(withSiteValues(line));
    }
    bytes.remove_prefix(end + 2);
  }
}

std::string siteFileAsWritten(std::string_view path) {
  StringLineSink sink;
  writeSiteFile(sink, path);
  return sink.text();
}

}  // namespace kelo
