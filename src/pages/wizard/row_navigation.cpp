#include "pages/wizard/row_navigation.h"

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "pages/wizard/page_windows.h"

namespace kelo {

void RowNavigation::back(PageId page) {
  if (const auto target = previousInRow(model_, page)) windows_.change(page, *target);
}

void RowNavigation::next(PageId page) {
  if (const auto target = nextInRow(model_, page)) windows_.change(page, *target);
}

void RowNavigation::close(PageId page) {
  model_.shared.currentPage = page;
  exit_.run();
}

}  // namespace kelo
