/*
 * Declares the design page's controls, each built with the page and a name that the page's find
 * can look up. The constructor in design_page.cpp fills the theme, font-size and unit lists, hides
 * the detail sample and its boxes behind the results sample, and paints the starting colours. The
 * SampleElement members make up the sample page and the badge beside it. sample() reaches any of
 * them by name, so a colour setting can be sent to the element it paints.
 */
#pragma once

#include "model/controls.h"
#include "model/page.h"

namespace kelo {

// Design page: texts, template and include files, layout and the sample page
// that shows the design colours.
struct DesignPage : Page {
  // Defined in design_page.cpp; it runs after every member below has been built, so it can fill
  // lists, hide boxes and paint colours on controls that already exist.
  DesignPage();

  Label latestVersion{*this, "latestVersion"};
  TextBox companyName{*this, "companyName"};
  TextBox returnWebAddress{*this, "returnWebAddress"};
  TextBox recordsPerPage{*this, "recordsPerPage", "10"};
  TextBox welcomingRemarks{*this, "welcomingRemarks"};
  TextBox personalfooter{*this, "personalfooter"};
  TextBox personalheader{*this, "personalheader"};
  TextBox styleBackgroundImage{*this, "styleBackgroundImage"};
  TextBox PageTemplate{*this, "PageTemplate"};
  // This value is read with a unit list. ResultsList starts on index 0, "%", so the results start
  // at 100% wide. ReportWidth pairs with ReportList, which starts on index 1, "px", giving a width
  // of 650 pixels.
  TextBox ResultsWidth{*this, "ResultsWidth", "100"};
  TextBox ReportWidth{*this, "ReportWidth", "650"};
  TextBox PopupWidth{*this, "PopupWidth", "500"};
  TextBox PopupHeight{*this, "PopupHeight", "500"};
  TextBox globalFile{*this, "globalFile"};
  CheckBox omitheadercheck{*this, "omitheadercheck"};
  // Hidden by the constructor from the start, as are globalStyleCheck and
  // SearchResultsVerticalCheck.
  CheckBox useGlobalStyleCheck{*this, "useGlobalStyleCheck"};
  CheckBox globalStyleCheck{*this, "globalStyleCheck"};
  CheckBox styleDontRepeatCheck{*this, "styleDontRepeatCheck"};
  CheckBox hideMenu{*this, "hideMenu"};
  CheckBox SearchResultsVerticalCheck{*this, "SearchResultsVerticalCheck"};
  ListBox templates{*this, "templates"};
  // Starts on index 1, "Medium", of "Small", "Medium" and "Large".
  ListBox FtSize{*this, "FtSize"};
  ListBox ResultsList{*this, "ResultsList"};
  ListBox ReportList{*this, "ReportList"};
  // Declared before the two buttons, so it is built before they are given it.
  OptionGroup resultsGroup;
  OptionButton resultsColumnsOption{*this, "resultsColumnsOption", resultsGroup};  // Columns
  OptionButton resultsRowsOption{*this, "resultsRowsOption", resultsGroup};        // Rows
  Label templateFilelabel{*this, "templateFilelabel"};
  Picture templateHelp{*this, "templateHelp"};
  Picture ChooseTemplateFile{*this, "ChooseTemplateFile"};
  Picture chooseGlobalFile{*this, "chooseGlobalFile"};

  // The sample page.
  SampleElement mockpagebackgroundcolor{*this, "mockpagebackgroundcolor"};
  // Hidden at start. The results sample shows first, and this waits behind the switch.
  SampleElement detailPage{*this, "detailPage"};
  // Hidden at start, as are ghostHyperlink, ghostdatalink1back, ghostdatalink2back and
  // mocktablebordercolor.
  SampleElement ghostButton{*this, "ghostButton"};
  SampleElement mockmenubuttoncolor{*this, "mockmenubuttoncolor"};
  SampleElement mockmenucolor{*this, "mockmenucolor"};
  SampleElement datafillborder{*this, "datafillborder"};
  SampleElement detailBack{*this, "detailBack"};
  SampleElement detailFieldname1{*this, "detailFieldname1"};
  SampleElement detailFieldname2{*this, "detailFieldname2"};
  SampleElement mockmenuhyperlink{*this, "mockmenuhyperlink"};
  SampleElement mockpagehyperlink{*this, "mockpagehyperlink"};
  SampleElement mockmenuhyperlinkhovercolor{*this, "mockmenuhyperlinkhovercolor"};
  SampleElement datalink1{*this, "datalink1"};
  SampleElement datalink2{*this, "datalink2"};
  SampleElement datalink1hoverback{*this, "datalink1hoverback"};
  SampleElement datalink2hoverback{*this, "datalink2hoverback"};
  SampleElement detailfieldText1{*this, "detailfieldText1"};
  SampleElement detailfieldText2{*this, "detailfieldText2"};
  SampleElement detailfillborder{*this, "detailfillborder"};
  SampleElement ghostHyperlink{*this, "ghostHyperlink"};
  SampleElement ghostdatalink1text{*this, "ghostdatalink1text"};
  SampleElement ghostdatalink2text{*this, "ghostdatalink2text"};
  SampleElement mocktablebordercolor{*this, "mocktablebordercolor"};
  SampleElement mockpagefont{*this, "mockpagefont"};
  SampleElement mockMenuFont{*this, "mockMenuFont"};
  SampleElement datalink1hovertext{*this, "datalink1hovertext"};
  SampleElement datalink2hovertext{*this, "datalink2hovertext"};
  SampleElement mockmenubuttonhovercolor{*this, "mockmenubuttonhovercolor"};
  SampleElement data1{*this, "data1"};
  SampleElement datalink1back{*this, "datalink1back"};
  SampleElement ghostdatalink1back{*this, "ghostdatalink1back"};
  SampleElement data2{*this, "data2"};
  SampleElement datalink2back{*this, "datalink2back"};
  SampleElement ghostdatalink2back{*this, "ghostdatalink2back"};
  // The data area under the two rows: it shows no colour of its own.
  SampleElement datafill{*this, "datafill"};

  // What the sample shows (the search results or the detail page) and the
  // two frames below it.
  Label sampleLabel{*this, "sampleLabel", "Sample Search Results Page:"};
  Picture reportPageClick{*this, "reportPageClick"};
  // Hidden at start along with the detail sample's boxes, while reportPageClick stays in view.
  Picture resultsPageClick{*this, "resultsPageClick"};
  Frame generalInfoFrame{*this, "generalInfoFrame"};
  Frame formattingFrame{*this, "formattingFrame"};

  // The badge beside the sample: its rows, bars and buttons repeat sample colours.
  SampleElement Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"}, Line5{*this, "Line5"},
      Line6{*this, "Line6"}, Line7{*this, "Line7"}, Line8{*this, "Line8"}, Line9{*this, "Line9"};
  SampleElement Frame2{*this, "Frame2"}, Frame3{*this, "Frame3"};

  // Looks the name up with the page's find and returns the control only if it is a SampleElement.
  // An unknown name, or a name that belongs to another kind of control, throws KeloError with
  // InvalidPropertyValue and the page's name.
  SampleElement& sample(std::string_view name);
};

}  // namespace kelo
