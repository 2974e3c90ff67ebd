#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Fields page: search, results, detail and currency fields of the table.
struct FieldsPage : Page {
  FieldsPage() : Page(PageId::Fields) {
    for (Control* c : std::initializer_list<Control*>{&fieldNamesList, &searchColumnsList, &reportColumnsList,
                                                    &chosenCurrencyList, &UseAdvancedQuery, &chooseSearchColumns,
                                                    &chooseSearchColumnTypes, &columnSqlTypes, &NullableList, &columnDefaults, &databaseFieldsList,
                                                    &chooseReportColumns})
      c->setVisible(false);
  }

  Label latestVersion{*this, "latestVersion"};
  // Every field of the chosen table with its type word and nullability, in step.
  ListBox chooseSearchColumns{*this, "chooseSearchColumns"};
  ListBox chooseSearchColumnTypes{*this, "chooseSearchColumnTypes"};
  // The exact SQL type of each ("datetime", "time", "blob", "geometry"),
  // read with the type words: what tells a date from a date and time, or
  // bytes from text, where the type word cannot.
  ListBox columnSqlTypes{*this, "columnSqlTypes"};
  ListBox NullableList{*this, "NullableList"};
  // What the database gives each column an insert leaves out
  // (columnDefaultItem), read with the others and never saved.
  ListBox columnDefaults{*this, "columnDefaults"};
  CheckList SearchColumnsCheckList{*this, "SearchColumnsCheckList"};
  CheckList ReportColumnsCheckList{*this, "ReportColumnsCheckList"};
  CheckList DetailColumnsCheckList{*this, "DetailColumnsCheckList"};
  CheckList CurrencyCheckList{*this, "CurrencyCheckList"};
  // Mirrors: the ticked names in list order.
  ListBox fieldNamesList{*this, "fieldNamesList"};
  ListBox searchColumnsList{*this, "searchColumnsList"};
  ListBox reportColumnsList{*this, "reportColumnsList"};
  ListBox chosenCurrencyList{*this, "chosenCurrencyList"};
  CheckBox UseAdvancedQuery{*this, "UseAdvancedQuery", 1};
  ListBox fieldTypesList{*this, "fieldTypesList"};
  ListBox searchColumnTypeList{*this, "searchColumnTypeList"};
  Picture copyAll{*this, "copyAll"};
  // Every field of the chosen table, in column order.
  ListBox databaseFieldsList{*this, "databaseFieldsList"};
  ListBox chooseReportColumns{*this, "chooseReportColumns"};
  Frame chooseSearchFrame{*this, "chooseSearchFrame"};
  Frame chooseReportFrame{*this, "chooseReportFrame"};
  Frame chooseDetailFrame{*this, "chooseDetailFrame"};
};

}  // namespace kelo
