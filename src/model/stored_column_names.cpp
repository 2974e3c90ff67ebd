#include "model/stored_column_names.h"

#include <algorithm>
#include <vector>

#include "model/project_model.h"

namespace kelo {
namespace {

bool holds(const std::vector<std::string>& items, std::string_view name) {
  return std::find(items.begin(), items.end(), name) != items.end();
}

std::string shown(char c) { return c == ',' ? "a comma" : c == '\r' ? "a carriage return" : "a line break"; }

// The name a line of the project file gives back: the writer turns a line
// break into a blank (it would split the record), and the reader keeps what
// comes before the first comma.
std::string readBack(std::string_view name) {
  std::string line(name);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line.substr(0, line.find(','));
}

// One refusal for either kind of name ("column" or "table"), in one form:
// what the name holds, what the pages would read instead, and the way out.
std::string refusal(std::string_view kind, std::string_view name, char c, std::string_view keptIn,
                    std::string_view place) {
  const std::string k(kind);
  std::string text = "The " + k + " \"" + std::string(name) + "\" holds " + shown(c) +
                     ", which the project file cannot keep in " + std::string(keptIn) + ": the pages would read a " +
                     k + " \"" + readBack(name) + "\" instead.\r\n\r\nPlease rename the " + k +
                     " (or choose a view that names it plainly)";
  if (!place.empty()) text += ", or leave it out of " + std::string(place);
  return text + ".";
}

std::string columnRefusal(std::string_view column, char c, std::string_view place) {
  return refusal("column", column, c, "its lists of columns", place);
}

}  // namespace

std::optional<char> unstorableColumnCharacter(std::string_view column) {
  const auto at = column.find_first_of(",\r\n");
  if (at == std::string_view::npos) return std::nullopt;
  return column[at];
}

std::optional<std::string> unstorableColumnRefusal(std::string_view column, std::string_view place) {
  const auto c = unstorableColumnCharacter(column);
  if (!c) return std::nullopt;
  return columnRefusal(column, *c, place);
}

std::optional<std::string> unstorableTableRefusal(std::string_view table, std::string_view place) {
  const auto c = unstorableColumnCharacter(table);
  if (!c) return std::nullopt;
  return refusal("table", table, *c, place.empty() ? "its lines" : "its lists", place);
}

std::optional<std::string> unstorableColumnRefusal(const ProjectModel& model) {
  const FieldsPage& f = model.frmFields;
  const std::vector<std::string>& columns = f.chooseSearchColumns.items();
  for (const std::string& column : columns) {
    const auto c = unstorableColumnCharacter(column);
    if (!c) continue;
    const std::string cut = readBack(column);
    const bool cutIsAColumn = holds(columns, cut);
    for (const ListBox* chosen : {&f.searchColumnsList, &f.reportColumnsList, &f.fieldNamesList}) {
      if (holds(chosen->items(), column) || (!cutIsAColumn && holds(chosen->items(), cut))) {
        return columnRefusal(column, *c, "the search, results and detail columns");
      }
    }
  }
  return std::nullopt;
}

}  // namespace kelo
