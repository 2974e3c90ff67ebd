#pragma once

#include "generate/name_escapes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generate/asp_site_includes.h"
#include "generate/php_site_includes.h"
#include "generate/printer.h"
#include "services/message_style.h"

namespace kelo {

class RunContext;

// The body tag a page gets in the built-in frame.
enum class BodyTag { Plain, SearchFocus, EditFocus, AddFocus, LinkColours };

// The question asked before an existing page is replaced.
struct OverwriteQuestion {
  std::string prompt;
  MessageStyle style = MessageStyle::YesNo | MessageStyle::Question;
  std::string title;
};

// What one page writer brings to the frame.
struct PageMember {
  // File name part after the page base name ("_menu"); unused when fileName
  // is set.
  std::string suffix;
  // A page not named after the project ("login_form"), without extension.
  std::string fileName;
  bool baseInTitle = true;
  // Text after company (and base) in the title, with its leading blank.
  std::string titleWord;
  // The company part of the title as page code that prints it (the shared
  // log-in form prints the asking project's); none: the run's company name.
  std::optional<std::string> titleCompany;
  // No question when absent: the page is always replaced.
  std::optional<OverwriteQuestion> overwrite;
  BodyTag bodyTag = BodyTag::Plain;
  // The edit-detail page closes its recordset after the body in the
  // built-in frame.
  bool closesRecordset = false;
  // The page shows or stores rich text: a PHP page of a run with a
  // rich-text memo loads the allow-list cleaner after the compatibility
  // include (ASP pages load it in their own page opening).
  bool cleansRichText = false;
  // PHP: the site's files the page loads besides those every page loads
  // (generate/php_site_includes.h).
  std::vector<PhpInclude> phpIncludes;
  // ASP: the site's files of functions the page includes after its own
  // script, last (generate/asp_site_includes.h).
  std::vector<AspInclude> aspIncludes;
  // ASP: the page connects. Its last lines close these recordsets (VBScript
  // names parted by ", ") and the connection (generate/asp_page_close.h).
  std::optional<std::string> aspCloses;
  std::function<void(Printer&)> preamble;
  std::function<void(Printer&)> head;
  std::function<void(Printer&)> body;
};

// The page's file name: base name, suffix and extension, or the member's
// own name and the extension.
std::string pageFileName(const RunContext& run, const PageMember& member);

// True only when the overwrite warning is on and the page file exists with
// a first line that is not empty. Any failure counts as absent.
bool pageFileExists(const RunContext& run, const std::string& fileName);

// Writes one page: the overwrite question, then the preamble, and the page
// merged into the user's template or the built-in frame. Returns false when
// the user kept the existing page. Failures throw and end the run.
bool writePageFrame(RunContext& run, const PageMember& member);

// The field the edit and add forms focus: the second detail field when the
// first is the auto-numbered key (and there is a second), else the first;
// an empty name for none.
DbName focusField(const RunContext& run);

}  // namespace kelo
