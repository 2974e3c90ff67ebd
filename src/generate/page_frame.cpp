#include "generate/page_frame.h"
#include "generate/overwrite_question.h"

#include <algorithm>
#include <fstream>

#include "generate/clean_include.h"
#include "generate/dialect.h"
#include "generate/generation_error.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "base/colour.h"
#include "services/dialogs.h"
#include "base/line_io.h"
#include "base/text.h"
#include "generate/page_names.h"
#include "generate/asp_page_close.h"

namespace kelo {
namespace {

constexpr std::string_view kMargins = "topmargin=0 leftmargin=0 marginheight=0 marginwidth=0";

// How a script reaches the form's field: by name when the name is a script
// name, else ("first name") through the form's elements, the name written
// as a script string inside an attribute.
std::string fieldReach(const std::string& field) {
  const bool plain = std::all_of(field.begin(), field.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }) && !(field[0] >= '0' && field[0] <= '9');
  if (plain) return "." + field;
  std::string reach = ".elements[&quot;";
  for (char c : field) {
    if (c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '&') {
      reach += "\\x";
      reach += "0123456789abcdef"[(c >> 4) & 15];
      reach += "0123456789abcdef"[c & 15];
    } else {
      reach += c;
    }
  }
  return reach + "&quot;]";
}

namespace {

std::string postedFocusField(const RunContext& run) {
  const DbName field = focusField(run);
  return field.empty() ? std::string() : PageNames::posted(field);
}

}  // namespace

void writeBodyTag(Printer& out, const RunContext& run, const PageMember& member) {
  auto focusTag = [&](std::string_view form, const std::string& field) {
    // Without a field to focus the page loads without a script error.
    if (field.empty()) {
      out.print({{"margins", kMargins}}, "<body «margins»>");
      return;
    }
    out.print({{"form", form}, {"reach", fieldReach(field)}, {"margins", kMargins}},
              R"-(<body onLoad="callJavaScript('document.«form»«reach».focus()')" «margins»>)-");
  };
  const RunOptions& options = run.options();
  switch (member.bodyTag) {
    case BodyTag::Plain:
      break;
    // The first field's first control, whatever it is (a list, a range's
    // lower box): the form holds nothing before it.
    case BodyTag::SearchFocus:
      if (options.searchFields.empty()) break;
      out.print({{"margins", kMargins}},
                R"-(<body onLoad="callJavaScript('document.«searchFormName».elements[0].focus()')" «margins»>)-");
      return;
    // The forms post (and name) their inputs by names of their own.
    case BodyTag::EditFocus:
      focusTag(PageParameters::kEditForm, postedFocusField(run));
      return;
    case BodyTag::AddFocus:
      focusTag(PageParameters::kAddForm, postedFocusField(run));
      return;
    case BodyTag::LinkColours: {
      const auto& link = options.layout.colours[DesignElement::datalink1Rgb];
      out.print({{"margins", kMargins}, {"colour", rgbToHexColor(link.red, link.green, link.blue)}},
                "<body «margins» link='«colour»' alink='«colour»' vlink='«colour»'>");
      return;
    }
  }
  out.print({{"margins", kMargins}}, "<body «margins»>");
}

void writeTitle(Printer& out, const RunContext& run, const PageMember& member) {
  out.print({{"company", member.titleCompany.value_or(run.options().layout.companyName)},
             {"base", member.baseInTitle ? run.pageBaseName() : std::string()},
             {"word", member.titleWord}},
            "<title>«company»«base»«word»</title>");
}

// Reads the template, which the run has checked already; lines may end in
// CR LF, LF or CR.
class TemplateReader {
 public:
  explicit TemplateReader(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) throw GenerationError("cannot read the page template " + path);
  }
  // A template saved on Windows reads as Windows-1252.
  bool next(std::string& line) {
    if (!readLine(in_, line)) return false;
    line = decodeProjectText(line);
    return true;
  }

 private:
  std::ifstream in_;
};

// Copies lines until one holds marker; writes the part before it. Returns
// the marker line, or nothing when the template ended.
std::optional<std::string> copyThrough(TemplateReader& in, Printer& out, std::string_view marker) {
  std::string line;
  while (in.next(line)) {
    const auto at = findIgnoringCase(line, marker);
    if (at == std::string::npos) {
      out.raw(line);
      continue;
    }
    out.raw(line.substr(0, at));
    return line;
  }
  return std::nullopt;
}

void mergeIntoTemplate(RunContext& run, const PageMember& member, Printer& out) {
  TemplateReader in(run.options().layout.pageTemplate);
  const auto titleMarkerLine = copyThrough(in, out, "<title>");
  writeTitle(out, run, member);
  if (member.head) member.head(out);
  if (titleMarkerLine) {
    // From the line that held <title>: drop lines up to </title>, keep the
    // rest of that line.
    std::string line = *titleMarkerLine;
    bool found = false;
    do {
      const auto at = findIgnoringCase(line, "</title>");
      if (at != std::string::npos) {
        const std::string rest = line.substr(at + std::string_view("</title>").size());
        out.raw(rest);
        found = true;
        break;
      }
    } while (in.next(line));
    if (!found) return;
  }
  const auto dataLine = copyThrough(in, out, "{data}");
  if (member.body) member.body(out);
  if (dataLine) {
    const std::string rest = dataLine->substr(findIgnoringCase(*dataLine, "{data}") + std::string_view("{data}").size());
    out.raw(rest);
  }
  std::string line;
  while (in.next(line)) out.raw(line);
}

// The designer's own footer, included below the page's body.
void writePersonalFooter(Printer& out, const RunContext& run) {
  if (run.options().layout.personalFooter.empty()) return;
  const bool php = run.options().php();
  out.print({{"include",
              [&] {
                if (php) {
                  out.print(R"(
                    «scriptOpen»
                    require("«pageBaseName»_personal_footer.inc");
                    «scriptClose»
                  )");
                } else {
                  out.print(R"(<!--#include file="«pageBaseName»_personal_footer.inc" -->)");
                }
              }}},
            R"(
              <p>
              <div align="center">
              «include»
              </div>
            )");
}

// The recordset of a page that keeps one open until its end, closed.
void writeRecordsetClose(Printer& out, const RunContext& run, const PageMember& member) {
  if (!member.closesRecordset) return;
  if (run.options().php()) {
    out.print(R"(
        <br>
      «scriptOpen» mysql_free_result($Recordset);«scriptClose»
    )");
  } else {
    out.print(R"(
        <br>
      «scriptOpen»recordset.close«scriptClose»
    )");
  }
}

void writeBuiltInFrame(RunContext& run, const PageMember& member, Printer& out) {
  out.print({{"title", [&] { writeTitle(out, run, member); }},
             {"head", [&] { if (member.head) member.head(out); }},
             {"bodyTag", [&] { writeBodyTag(out, run, member); }},
             {"body", [&] { if (member.body) member.body(out); }},
             {"footer", [&] { writePersonalFooter(out, run); }},
             {"closeRecordset", [&] { writeRecordsetClose(out, run, member); }}},
            R"(
    <html>
    <head>
    «title»
    «head»
    </head>
    «bodyTag»
    «body»
    «footer»
    «closeRecordset»
    </body>
    </html>
  )");
}

}  // namespace

std::string pageFileName(const RunContext& run, const PageMember& member) {
  if (!member.fileName.empty()) return member.fileName + run.pageExt();
  return run.pageBaseName() + member.suffix + run.pageExt();
}

bool pageFileExists(const RunContext& run, const std::string& fileName) {
  if (!run.options().overwriteWarning) return false;
  std::ifstream in(run.pathOf(fileName), std::ios::binary);
  if (!in) return false;
  std::string first;
  if (!readLine(in, first)) return false;
  return !first.empty();
}

DbName focusField(const RunContext& run) {
  const RunOptions& options = run.options();
  const auto& fields = options.fields;
  const bool keyFirst = options.table.autoNumberKey && !fields.empty() && fields.front() == options.table.uniqueKey;
  if (keyFirst && fields.size() >= 2) return fields[1];
  return fields.empty() ? DbName() : fields.front();
}

bool writePageFrame(RunContext& run, const PageMember& member) {
  const std::string fileName = pageFileName(run, member);
  if (member.overwrite && pageFileExists(run, fileName) && !replaceExistingPage(run, fileName, *member.overwrite)) {
    run.keep(fileName);
    return false;
  }
  auto sink = run.create(fileName);
  Printer out(*sink, run.vars());
  out.setSqlNames(sqlNamesOf(run.options()));
  if (run.options().php()) writePageInclude(out, run, member.phpIncludes);
  if (run.options().php() && member.cleansRichText && runCleansRichText(run)) writeCleanIncludeLine(out, Script::Php);
  if (member.preamble) member.preamble(out);
  if (!run.options().layout.pageTemplate.empty()) {
    mergeIntoTemplate(run, member, out);
  } else {
    writeBuiltInFrame(run, member, out);
  }
  // Last, so that nothing after it reads the database.
  if (!run.options().php() && member.aspCloses) writeAspPageEnd(out, *member.aspCloses);
  if (!run.options().php()) writeAspIncludes(out, member.aspIncludes);
  sink->close();
  return true;
}

}  // namespace kelo
