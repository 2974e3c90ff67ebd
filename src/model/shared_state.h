#pragma once

#include <array>
#include <optional>
#include <string>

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
  std::string lastInternetError;
};

}  // namespace kelo
