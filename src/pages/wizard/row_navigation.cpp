#include "pages/wizard/row_navigation.h"

#include <string>

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "pages/wizard/page_windows.h"

namespace kelo {

void RowNavigation::back(std::string_view page) {
  const std::string target = previousInRow(model_, page);
  if (!target.empty()) windows_.change(page, target);
}

void RowNavigation::next(std::string_view page) {
  const std::string target = nextInRow(model_, page);
  if (!target.empty()) windows_.change(page, target);
}

void RowNavigation::close(std::string_view page) {
  model_.shared.currentFormName = std::string(page);
  exit_.run();
}

}  // namespace kelo
