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

std::string refusal(std::string_view column, char c, std::string_view cut, std::string_view place) {
  return "The column \"" + std::string(column) + "\" holds " + shown(c) +
         ", which the project file cannot keep in its lists of columns: the pages would read a column \"" +
         std::string(cut) + "\" instead.\r\n\r\nPlease rename the column (or choose a view that names it plainly), or "
         "leave it out of " + std::string(place) + ".";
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
  return refusal(column, *c, column.substr(0, column.find(*c)), place);
}

std::optional<std::string> unstorableColumnRefusal(const ProjectModel& model) {
  const FieldsPage& f = model.frmFields;
  const std::vector<std::string>& columns = f.chooseSearchColumns.items();
  for (const std::string& column : columns) {
    const auto c = unstorableColumnCharacter(column);
    if (!c) continue;
    const std::string cut = column.substr(0, column.find(*c));
    const bool cutIsAColumn = holds(columns, cut);
    for (const ListBox* chosen : {&f.searchColumnsList, &f.reportColumnsList, &f.fieldNamesList}) {
      if (holds(chosen->items(), column) || (!cutIsAColumn && holds(chosen->items(), cut))) {
        return refusal(column, *c, cut, "the search, results and detail columns");
      }
    }
  }
  return std::nullopt;
}

}  // namespace kelo
