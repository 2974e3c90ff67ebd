#include "schema/saved_choices.h"

#include <algorithm>
#include <functional>

#include "model/labels_tooltips.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "base/text.h"

namespace kelo::schema {

namespace {

using Items = std::vector<CheckList::Item>;

// Each staged entry replaces every entry of `target` for its field, a later
// staged entry of a field winning over an earlier one. `read` reads a line
// of either list as the entries' type.
template <typename Entry>
void restoreEntries(const ListBox& staged, ListBox& target, Entry (*read)(std::string_view)) {
  std::vector<std::string> lines = target.items();
  bool any = false;
  for (const std::string& stagedLine : staged.items()) {
    const Entry restored = read(stagedLine);
    for (std::string& line : lines) {
      if (read(line).field != restored.field) continue;
      line = entryOf(restored);
      any = true;
    }
  }
  if (any) target.setItems(std::move(lines));
}

// Replaces a check list's items without raising its Click: the mirrors stay
// as they are.
void refill(CheckList& list, const Items& items) {
  list.clear();
  for (const auto& item : items) list.addItem(item.text, item.checked);
}

void restoreOrdered(CheckList& list, const ListBox& mirror) {
  if (mirror.empty()) return;
  refill(list, tickInMirrorOrder(list.items(), mirror.items()));
}

void restoreInPlace(CheckList& list, const ListBox& mirror) {
  if (mirror.empty()) return;
  refill(list, tickInPlace(list.items(), mirror.items()));
}

// Drops the items whose field type word the filter rejects.
void dropByType(CheckList& list, const ProjectModel& model, const std::function<bool(const std::string&)>& drop) {
  if (list.size() == 0) return;
  Items kept;
  for (const auto& item : list.items())
    if (!drop(getColumnType(model, item.text))) kept.push_back(item);
  if (kept.size() != list.size()) refill(list, kept);
}

// Drops the items whose column holds bytes: no page takes them as text.
void dropBytes(CheckList& list, const ProjectModel& model) {
  Items kept;
  for (const auto& item : list.items())
    if (columnStoreOf(getColumnSqlType(model, item.text)) != ColumnStore::Bytes) kept.push_back(item);
  if (kept.size() != list.size()) refill(list, kept);
}

void rebuildSearchRanges(ProjectModel& m) {
  Items ranges;
  for (const std::string& field : m.frmFields.searchColumnsList.items()) {
    const std::string type = getColumnType(m, field);
    if (type == "numeric" && field != "loginID") ranges.push_back({field, false});
    if (type == "date") ranges.push_back({field, false});
  }
  refill(m.frmAdvanced.SearchRangesList, ranges);
  restoreInPlace(m.frmAdvanced.SearchRangesList, m.frmAdvanced.chosenSearchRangesList);
}

}  // namespace

std::string restoredLabelEntry(const std::string& staged) { return entryOf(fieldLabelOf(staged)); }

std::string restoredTooltipEntry(const std::string& staged) { return entryOf(fieldTooltipOf(staged)); }

Items tickInMirrorOrder(Items items, const std::vector<std::string>& mirror) {
  for (std::size_t j = 0; j < mirror.size(); ++j) {
    const std::size_t count = items.size();
    for (std::size_t p = 0; p < count; ++p) {
      if (items[p].text != mirror[j]) continue;
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(p));
      // A mirror longer than the list (fields the table no longer has) puts
      // the field at the end.
      const std::size_t at = std::min(j, items.size());
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), {mirror[j], true});
    }
  }
  return items;
}

Items tickInPlace(Items items, const std::vector<std::string>& mirror) {
  for (const std::string& name : mirror)
    for (auto& item : items)
      if (item.text == name) item.checked = true;
  return items;
}

void restoreSavedChoices(ProjectModel& m) {
  FormattingPage& f = m.frmFormatting;
  restoreEntries(f.projectDisplayFields, f.formattingList, &fieldLabelOf);
  restoreEntries(f.projectDisplayFieldsEF, f.editFormattingList, &fieldTooltipOf);
  restoreEntries(f.projectDisplayFieldsSF, f.searchFormattingList, &fieldTooltipOf);

  restoreOrdered(m.frmFields.SearchColumnsCheckList, m.frmFields.searchColumnsList);
  rebuildSearchRanges(m);
  restoreOrdered(m.frmFields.ReportColumnsCheckList, m.frmFields.reportColumnsList);
  restoreOrdered(m.frmFields.DetailColumnsCheckList, m.frmFields.fieldNamesList);

  const bool mysql = m.frmLoad.mySqlOption.value();
  restoreInPlace(m.frmMySQL.MySQLmemoCheckList, m.frmMySQL.memoFieldsList);
  if (mysql) {
    dropByType(m.frmMySQL.MySQLmemoCheckList, m,
               [](const std::string& type) { return type == "numeric" || type == "date"; });
    dropBytes(m.frmMySQL.MySQLmemoCheckList, m);
  }
  restoreInPlace(m.frmMySQL.MySQLcheckboxCheckList, m.frmMySQL.checkboxFieldsList);
  if (mysql) {
    dropByType(m.frmMySQL.MySQLcheckboxCheckList, m,
               [](const std::string& type) { return type == "text" || type == "date"; });
  }
}

}  // namespace kelo::schema
