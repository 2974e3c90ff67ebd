#include "generate/page_frame.h"

#include <algorithm>
#include <fstream>

#include "generate/generation_error.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "base/colour.h"
#include "services/dialogs.h"
#include "base/line_io.h"
#include "base/text.h"

namespace kelo {
namespace {

// Position of marker in line, ignoring ASCII letter case.
std::size_t findMarker(std::string_view line, std::string_view marker) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  if (marker.size() > line.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + marker.size() <= line.size(); ++i) {
    std::size_t k = 0;
    while (k < marker.size() && lower(line[i + k]) == lower(marker[k])) ++k;
    if (k == marker.size()) return i;
  }
  return std::string_view::npos;
}

std::string bodyTagLine(const RunContext& run, const PageMember& member) {
  constexpr std::string_view margins = "topmargin=0 leftmargin=0 marginheight=0 marginwidth=0";
  auto focusTag = [&](std::string_view form, const std::string& field) {
    // Without a field to focus the page loads without a script error.
    if (field.empty()) return "<body " + std::string(margins) + ">";
    // A field whose name is not a script name ("first name") is reached
    // through the form's elements.
    const bool plain = std::all_of(field.begin(), field.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }) && !(field[0] >= '0' && field[0] <= '9');
    std::string reach = "." + field;
    if (!plain) {
      reach = ".elements[&quot;";
      for (char c : field) {
        if (c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '&') {
          reach += "\\x" + std::string(1, "0123456789abcdef"[(c >> 4) & 15]) + "0123456789abcdef"[c & 15];
        } else {
          reach += c;
        }
      }
      reach += "&quot;]";
    }
    return "<body onLoad=\"callJavaScript('document." + std::string(form) + reach + ".focus()')\" " +
           std::string(margins) + ">";
  };
  const RunOptions& options = run.options();
  switch (member.bodyTag) {
    case BodyTag::Plain:
      break;
    case BodyTag::SearchFocus: {
      const auto& list = options.searchFields;
      return focusTag("search", list.empty() ? std::string() : list.front());
    }
    case BodyTag::EditFocus:
      return focusTag("edit", focusField(run));
    case BodyTag::AddFocus:
      return focusTag("add", focusField(run));
    case BodyTag::LinkColours: {
      const auto& link = options.layout.colours[DesignElement::datalink1Rgb];
      const std::string c = rgbToHexColor(link.red, link.green, link.blue);
      return "<body " + std::string(margins) + " link='" + c + "' alink='" + c + "' vlink='" + c + "'>";
    }
  }
  return "<body " + std::string(margins) + ">";
}

std::string titleLine(const RunContext& run, const PageMember& member) {
  return "<title>" + run.options().layout.companyName + (member.baseInTitle ? run.pageBaseName() : "") +
         member.titleWord + "</title>";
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
    const auto at = findMarker(line, marker);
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
  out.raw(titleLine(run, member));
  if (member.head) member.head(out);
  if (titleMarkerLine) {
    // From the line that held <title>: drop lines up to </title>, keep the
    // rest of that line.
    std::string line = *titleMarkerLine;
    bool found = false;
    do {
      const auto at = findMarker(line, "</title>");
      if (at != std::string::npos) {
        out.raw(line.substr(at + 8));
        found = true;
        break;
      }
    } while (in.next(line));
    if (!found) return;
  }
  const auto dataLine = copyThrough(in, out, "{data}");
  if (member.body) member.body(out);
  if (dataLine) out.raw(dataLine->substr(findMarker(*dataLine, "{data}") + 6));
  std::string line;
  while (in.next(line)) out.raw(line);
}

void writeBuiltInFrame(RunContext& run, const PageMember& member, Printer& out) {
  out.raw("<html>");
  out.raw("<head>");
  out.raw(titleLine(run, member));
  if (member.head) member.head(out);
  out.raw("</head>");
  out.raw(bodyTagLine(run, member));
  if (member.body) member.body(out);
  if (!run.options().layout.personalFooter.empty()) {
    out.line("<p>");
    out.line("<div align=\"center\">");
    if (run.options().php()) {
      out.lines("«scriptOpen»\nrequire(\"«pageBaseName»_personal_footer.inc\");\n«scriptClose»");
    } else {
      out.line("<!--#include file=\"«pageBaseName»_personal_footer.inc\" -->");
    }
    out.line("</div>");
  }
  if (member.closesRecordset) {
    out.line("  <br>");
    out.line(run.options().php() ? "«scriptOpen» mysql_free_result($Recordset);«scriptClose»"
                       : "«scriptOpen»recordset.close«scriptClose»");
  }
  out.raw("</body>");
  out.raw("</html>");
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

std::string focusField(const RunContext& run) {
  const RunOptions& options = run.options();
  const auto& fields = options.fields;
  const bool keyFirst = options.table.autoNumberKey && !fields.empty() && fields.front() == options.table.uniqueKey;
  if (keyFirst && fields.size() >= 2) return fields[1];
  return fields.empty() ? std::string() : fields.front();
}

bool writePageFrame(RunContext& run, const PageMember& member) {
  const std::string fileName = pageFileName(run, member);
  if (member.overwrite && pageFileExists(run, fileName)) {
    MessageBoxRequest box;
    box.prompt = member.overwrite->prompt;
    box.style = member.overwrite->style;
    box.title = member.overwrite->title;
    box.noPointer = true;
    box.shadowLevel = ShadowLevel::Light;
    if (run.dialogs.msgBox(box) == MessageButton::No) {
      run.keep(fileName);
      return false;
    }
  }
  auto sink = run.create(fileName);
  Printer out(*sink, run.vars());
  if (run.options().php()) writeCompatInclude(out, run);
  if (member.preamble) member.preamble(out);
  if (!run.options().layout.pageTemplate.empty()) {
    mergeIntoTemplate(run, member, out);
  } else {
    writeBuiltInFrame(run, member, out);
  }
  sink->close();
  return true;
}

}  // namespace kelo
