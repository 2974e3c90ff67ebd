#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/page_id.h"

namespace kelo {

// The values that live beside the pages for the whole run of the program.
struct SharedState {
  std::string quoteChar = "\"";
  std::string crlf = "\r\n";
  // The page whose Close button was pressed last.
  std::optional<PageId> currentPage;
  bool projectChanged = false;
  bool loadOk = false;
  // A project file is being read into the pages.
  bool readingProject = false;
  std::string pageBaseName;
  // Script delimiters and page extension; ASP until a run chooses.
  std::string exprOpen = "<%=";
  std::string scriptOpen = "<%";
  std::string scriptClose = "%>";
  std::string pageExt;
  // Suffix of the generated application's per-project session variables.
  std::string sessionKeySuffix;
  // The chosen field names of a run: positions 1 to 255 hold names, 0 none.
  static constexpr int kMaxFields = 255;
  std::array<std::string, kMaxFields + 1> fieldNames{};
  int fieldCount = 0;
  bool adminPagesWanted = false;
  bool colorChooserMode = false;
  bool colorPickerMode = false;
  std::string colorTarget;
  bool generateReminderShown = false;
  // The last project file read: the lines it held that stand where they do
  // not belong (each named; a list left them out), and why it could not be
  // read to its end (the line and the failure), or empty.
  std::vector<std::string> misplacedLines;
  std::string loadFailure;
  // A project was read and its names are not yet held against its
  // database; the first read of its table does it.
  bool namesUnchecked = false;
  // The columns of the other tables a project names (its drop-downs' and
  // relations' tables) as that read found them, by table.
  std::map<std::string, std::vector<std::string>> tableColumnsRead;
  std::string lastInternetError;
};

}  // namespace kelo
