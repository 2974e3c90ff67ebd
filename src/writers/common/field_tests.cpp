#include "writers/common/field_tests.h"

#include <algorithm>

#include "model/project_model.h"

namespace kelo {

bool isDetailField(const ProjectModel& model, std::string_view name) {
  const auto& items = model.frmFields.fieldNamesList.items();
  return std::find(items.begin(), items.end(), name) != items.end();
}

bool isCheckboxField(const ProjectModel& model, std::string_view name) {
  const auto& items = model.frmMySQL.MySQLcheckboxCheckList.items();
  return std::any_of(items.begin(), items.end(),
                     [&](const CheckList::Item& item) { return item.checked && item.text == name; });
}

}  // namespace kelo
