#include "model/pages/design_page.h"

#include "base/errors.h"

namespace kelo {

DesignPage::DesignPage() : Page("frmDesign") {
  // What the page holds from its creation on: the theme, font size and unit
  // lists, the hidden layout boxes.
  templates.setItems({"Cool Blue", "Green with Envy", "Silver Lining", "Autumn", "Olive", "Rose", "True Blue",
                      "Clear", "Custom Colors", "Grapes of Wrath", "Root Beer", "Pure Pink"});
  FtSize.setItems({"Small", "Medium", "Large"});
  FtSize.setListIndex(1);
  ReportList.setItems({"%", "px"});
  ReportList.setListIndex(1);
  ResultsList.setItems({"%", "px"});
  ResultsList.setListIndex(0);
  useGlobalStyleCheck.setVisible(false);
  globalStyleCheck.setVisible(false);
  SearchResultsVerticalCheck.setVisible(false);
}

SampleElement& DesignPage::sample(std::string_view name) {
  if (auto* s = dynamic_cast<SampleElement*>(find(name))) return *s;
  throw KeloError(ErrorNumber::InvalidPropertyValue, "frmDesign", "No sample element " + std::string(name));
}

}  // namespace kelo
