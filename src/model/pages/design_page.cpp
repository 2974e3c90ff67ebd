#include "model/pages/design_page.h"

#include "base/errors.h"
#include "model/design_samples.h"
#include "model/design_themes.h"

namespace kelo {

DesignPage::DesignPage() : Page(PageId::Design) {
  // What the page holds from its creation on: the theme, font size and unit
  // lists, the hidden layout boxes.
  std::vector<std::string> themes;
  for (std::string_view name : themeNames()) themes.emplace_back(name);
  templates.setItems(std::move(themes));
  FtSize.setItems({"Small", "Medium", "Large"});
  FtSize.setListIndex(1);
  ReportList.setItems({"%", "px"});
  ReportList.setListIndex(1);
  ResultsList.setItems({"%", "px"});
  ResultsList.setListIndex(0);
  // The page's lists one row high: the row in view is the one chosen.
  for (ListBox* l : {&templates, &FtSize, &ResultsList, &ReportList}) l->setOneRow(true);
  useGlobalStyleCheck.setVisible(false);
  globalStyleCheck.setVisible(false);
  SearchResultsVerticalCheck.setVisible(false);
  // The results sample shows first; the detail sample and its boxes wait
  // behind the switch.
  detailPage.setVisible(false);
  ReportWidth.setVisible(false);
  ReportList.setVisible(false);
  resultsPageClick.setVisible(false);
  ghostButton.setVisible(false);
  ghostHyperlink.setVisible(false);
  ghostdatalink1back.setVisible(false);
  ghostdatalink2back.setVisible(false);
  mocktablebordercolor.setVisible(false);
  // The sample and the design colours agree from the start.
  paintStartColours(*this);
  copySampleColours(*this);
  refreshDerivedColours(*this);
}

SampleElement& DesignPage::sample(std::string_view name) {
  if (auto* s = dynamic_cast<SampleElement*>(find(name))) return *s;
  throw KeloError(ErrorNumber::InvalidPropertyValue, Page::name(), "No sample element " + std::string(name));
}

}  // namespace kelo
