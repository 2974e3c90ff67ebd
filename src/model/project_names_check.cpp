#include "model/project_names_check.h"

#include <algorithm>
#include <iterator>

#include "base/page_file_name.h"
#include "base/text.h"
#include "model/page_owner_record.h"
#include "model/project_model.h"
#include "model/projectfile/record_table.h"
#include "model/relations_lookups.h"

namespace kelo {

namespace {

bool namesHold(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The database's spelling of a table; some databases ignore the case of
// names, as the Table page's own check does.
std::optional<std::string> listedTable(const std::vector<std::string>& tables, const std::string& name) {
  if (namesHold(tables, name)) return name;
  for (const std::string& table : tables)
    if (equalIgnoringCase(table, name)) return table;
  return std::nullopt;
}

class NamesCheck {
 public:
  NamesCheck(const ProjectModel& m, const DatabaseNames& database)
      : m_(m), database_(database), table_(m.frmTables.tableName.text()),
        columns_(m.frmFields.chooseSearchColumns.items()) {}

  std::vector<MissingName> run() {
    const TablesPage& t = m_.frmTables;
    const FieldsPage& f = m_.frmFields;
    const OptionsPage& o = m_.frmOptions;
    // The table line's name is one of the database's (read by the run
    // before); only its letter case is left to hold against the server.
    if (!table_.empty())
      otherCase(at(PageId::Tables, 6, "The table line", table_ + std::string(projectRecord(6).suffix), {}, table_),
                "the table", table_);
    box(7, PageId::Tables, "The unique key", t.uniqueKey.text());
    box(10, PageId::Tables, "The sort field", t.orderby.text());
    list(11, PageId::Fields, "The Detail Fields list", f.fieldNamesList.items());
    list(12, PageId::Fields, "The Search Fields list", f.searchColumnsList.items());
    list(13, PageId::Fields, "The Report Fields list", f.reportColumnsList.items());
    relations();
    box(45, PageId::Options, "The picture field", o.pictureField.text());
    box(46, PageId::Options, "The hyperlink field", o.hyperlinkField.text());
    lookUps();
    list(60, PageId::MySQL, "The memo fields list", m_.frmMySQL.memoFieldsList.items());
    list(73, PageId::MySQL, "The check box fields list", m_.frmMySQL.checkboxFieldsList.items());
    list(91, PageId::Fields, "The currency list", f.chosenCurrencyList.items());
    list(104, PageId::Advanced, "The range list", m_.frmAdvanced.chosenSearchRangesList.items());
    list(105, PageId::Advanced, "The column totals list", m_.frmAdvanced.chosenColumnTotals.items());
    box(120, PageId::Options, "The thumbnails field", o.thumbnailField.text());
    for (const std::string& field : m_.frmFormatting.chosenHTMLareaList.items())
      ownColumn(entryLine(137, PageId::Formatting, "The HTML area list", field), "the column", field);
    // The log-in pages read the table `login` as written; a database
    // without one is warned of, not refused (the run's login table warning).
    if (o.loginGenerateLoginPages.value() == 1)
      otherCase(at(PageId::Options, 40, "The log-in pages", "1" + std::string(projectRecord(40).suffix), {}, "login"),
                "their table", "login");
    return std::move(found_);
  }

 private:
  // A name in a box of its own: its line is the value and the record's label.
  void box(int record, PageId page, const char* holder, const std::string& name) {
    if (name.empty()) return;
    ownColumn(at(page, record, holder, name + std::string(projectRecord(record).suffix), {}, name), "the column", name);
  }

  // A list of names, one a line, each written with the list's label and its
  // place in the list.
  void list(int record, PageId page, const char* holder, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i].empty()) continue;
      const std::string line = names[i] + std::string(projectRecord(record).suffix) + std::to_string(i + 1);
      ownColumn(at(page, record, holder, line, {}, names[i]), "the column", names[i]);
    }
  }

  // An entry of a list without labels: the line stands as it is, after the
  // line of the record before the list.
  static MissingName entryLine(int record, PageId page, const char* holder, const std::string& entry) {
    return at(page, record, holder, entry,
              "after the line that ends in \"" + std::string(projectRecord(record - 1).suffix) + "\"", entry);
  }

  // Where a name stands; what it names is filled in when it is missing.
  static MissingName at(PageId page, int record, const char* holder, std::string fileLine, std::string place,
                        std::string entry) {
    MissingName n;
    n.page = page;
    n.record = record;
    n.holder = holder;
    n.fileLine = std::move(fileLine);
    n.place = std::move(place);
    n.entry = std::move(entry);
    return n;
  }

  void lookUps() {
    for (const std::string& entry : m_.frmDropDown.selectedDropDownList.items()) {
      const LookUp l = lookUpOf(entry);
      const MissingName place = entryLine(59, PageId::DropDown, "A drop-down", entry);
      ownColumn(place, "its field", l.field);
      const auto linked = table(place, "its linked table", l.linkedTable);
      if (!linked) continue;
      otherColumn(place, "its value column", l.valueField, *linked);
      otherColumn(place, "its display column", l.displayField, *linked);
    }
  }

  void relations() {
    for (const std::string& entry : m_.frmRelations.relatedTablesFieldsList.items()) {
      const Relation r = relationOf(entry);
      const MissingName place = entryLine(29, PageId::Relations, "A relation", entry);
      ownColumn(place, "its relational field", r.localField);
      // A related project is named by its project name, which names its
      // pages; the foreign field is a column of the table they show.
      if (!r.relatedTable.empty() && !listedTable(database_.tables, r.relatedTable) && database_.relatedProject) {
        if (const auto shown = database_.relatedProject(r.relatedTable)) {
          if (const auto listed = listedTable(database_.tables, *shown))
            otherColumn(place, "its foreign field", r.foreignField, *listed);
          continue;
        }
      }
      const auto related = table(place, "its related table", r.relatedTable);
      if (related) otherColumn(place, "its foreign field", r.foreignField, *related);
    }
  }

  void ownColumn(MissingName missing, const char* role, const std::string& name) {
    if (columns_.empty() || namesHold(columns_, name)) return;
    missing.role = role;
    missing.name = name;
    missing.table = table_;
    missing.present = columns_;
    found_.push_back(std::move(missing));
  }

  // A table the database holds in another letter case and does not read
  // as written, named; true when it is one.
  bool otherCase(MissingName missing, const char* role, const std::string& name) {
    const auto listed = listedTable(database_.tables, name);
    if (!listed || *listed == name || !database_.answersTo || database_.answersTo(name)) return false;
    // Not read under its own spelling either: something else is wrong with
    // it, which the pages will report, not its letter case.
    if (!database_.answersTo(*listed)) return false;
    missing.role = role;
    missing.name = name;
    missing.spelled = *listed;
    found_.push_back(std::move(missing));
    return true;
  }

  // The table as the database spells it, or nothing (named when missing).
  std::optional<std::string> table(MissingName missing, const char* role, const std::string& name) {
    if (otherCase(missing, role, name)) return std::nullopt;
    if (const auto listed = listedTable(database_.tables, name)) return listed;
    if (database_.tables.empty()) return std::nullopt;
    missing.role = role;
    missing.name = name;
    missing.present = database_.tables;
    found_.push_back(std::move(missing));
    return std::nullopt;
  }

  void otherColumn(MissingName missing, const char* role, const std::string& name, const std::string& table) {
    const auto columns = equalIgnoringCase(table, table_) && !columns_.empty()
                             ? std::optional<std::vector<std::string>>(columns_)
                             : database_.columnsOf ? database_.columnsOf(table) : std::nullopt;
    if (!columns || columns->empty() || namesHold(*columns, name)) return;
    missing.role = role;
    missing.name = name;
    missing.table = table;
    missing.present = *columns;
    found_.push_back(std::move(missing));
  }

  const ProjectModel& m_;
  const DatabaseNames& database_;
  const std::string& table_;
  const std::vector<std::string>& columns_;
  std::vector<MissingName> found_;
};

}  // namespace

std::function<std::optional<std::string>(const std::string& name)> relatedProjectPagesIn(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
    const std::string results = pageNameSlug(name) + "_search_results";
    for (const char* ext : {".php", ".asp"}) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(folder / (results + ext), ec)) continue;
      const PageOwners owners = readPageOwners(folder);
      const auto owner = owners.find(lowerAscii(results + ext));
      return owner == owners.end() ? std::string() : owner->second.table;
    }
    return std::nullopt;
  };
}

std::string nameList(const std::vector<std::string>& names) {
  if (names.empty()) return "none";
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string namesPageTitle(PageId page) {
  switch (page) {
    case PageId::Tables: return "Table";
    case PageId::Fields: return "Fields";
    case PageId::MySQL: return "MySQL options";
    case PageId::Formatting: return "Field display";
    case PageId::Advanced: return "Advanced options";
    case PageId::DropDown: return "Drop-down";
    case PageId::Relations: return "Relations";
    case PageId::Options: return "Additional options";
    default: return std::string(pageName(page));
  }
}

std::string MissingName::text() const {
  std::string where = namesPageTitle(page) + " page; project file line \"" + fileLine + "\"";
  if (!place.empty()) where += ", " + place;
  if (!spelled.empty())
    return holder + " (" + where + ") names " + role + " \"" + name + "\", which the database holds as \"" + spelled +
           "\": the server tells the letter case of table names apart, so a page would not find \"" + name + "\".";
  const std::string lacks = table.empty() ? "which the database does not have (its tables: " + nameList(present) + ")"
                                          : "which the table \"" + table + "\" does not have (its columns: " +
                                                nameList(present) + ")";
  return holder + " (" + where + ") names " + role + " \"" + name + "\", " + lacks + ".";
}

std::vector<MissingName> missingNames(const ProjectModel& model, const DatabaseNames& database) {
  return NamesCheck(model, database).run();
}

void useDatabaseSpellings(ProjectModel& model, const DatabaseNames& database) {
  const auto spelled = [&database](std::string& name) {
    const auto listed = listedTable(database.tables, name);
    if (!listed || *listed == name) return false;
    name = *listed;
    return true;
  };
  std::string table = model.frmTables.tableName.text();
  if (spelled(table)) model.frmTables.tableName.setText(table);
  // Each entry of a list rewritten only where its table is spelled
  // otherwise; the others stay as their lines are.
  const auto respell = [&spelled](ListBox& list, auto read, auto tableOf) {
    std::vector<std::string> entries = list.items();
    bool changed = false;
    for (std::string& entry : entries) {
      auto parts = read(entry);
      if (!spelled(tableOf(parts))) continue;
      entry = entryOf(parts);
      changed = true;
    }
    if (changed) list.setItems(std::move(entries));
  };
  respell(model.frmDropDown.selectedDropDownList, [](const std::string& e) { return lookUpOf(e); },
          [](LookUp& l) -> std::string& { return l.linkedTable; });
  // A relation's table names the pages its frame shows, which the related
  // project writes under its table's name as the database spells it.
  respell(model.frmRelations.relatedTablesFieldsList, [](const std::string& e) { return relationOf(e); },
          [](Relation& r) -> std::string& { return r.relatedTable; });
}

std::vector<MissingName> missingNamesOn(const std::vector<MissingName>& names, PageId page) {
  std::vector<MissingName> on;
  std::copy_if(names.begin(), names.end(), std::back_inserter(on),
               [page](const MissingName& n) { return n.page == page; });
  return on;
}

std::optional<std::string> missingNamesRefusal(const std::vector<MissingName>& names) {
  if (names.empty()) return std::nullopt;
  std::string text = names.size() == 1 ? "The project names what its database does not have, so a page would fail "
                                         "where it stands:"
                                       : "The project names " + std::to_string(names.size()) +
                                             " things its database does not have, so pages would fail where they "
                                             "stand:";
  for (const MissingName& n : names) text += "\r\n- " + n.text();
  return text + "\r\nPlease choose each again on the page named, or correct its line in the project file.";
}

}  // namespace kelo
