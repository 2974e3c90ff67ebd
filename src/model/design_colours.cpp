/*
 * Keeps one constant row per design element (its name, the key the colour tools use, its start-up
 * colour and the sample control that shows it) and looks rows up either by element or by key.
 * DesignColours takes its starting values from the same rows, so a freshly built value holds
 * exactly the start colours listed here.
 */
#include "model/design_colours.h"

namespace kelo {

namespace {

using E = DesignElement;

// Rows must stay in DesignElement order, because designElementInfo indexes this array by the
// element's number; a row out of place would answer for the wrong element.
constexpr std::array<DesignElementInfo, kDesignElementCount> kElements{{
    {E::menuButtonRgb, "menuButtonRgb", "menubutton", {255, 255, 255}, "mockmenubuttoncolor"},
    {E::menuButtonHoverRgb, "menuButtonHoverRgb", "menubuttonhover", {210, 223, 234}, "mockmenubuttonhovercolor"},
    {E::pageBackgroundRgb, "pageBackgroundRgb", "pagebackground", {255, 255, 255}, "mockpagebackgroundcolor"},
    {E::tableBorderRgb, "tableBorderRgb", "tableborder", {0, 0, 0}, "mocktablebordercolor"},
    {E::menuRgb, "menuRgb", "menu", {0, 52, 101}, "mockmenucolor"},
    {E::menuFontRgb, "menuFontRgb", "menufont", {255, 247, 206}, "mockMenuFont"},
    {E::menuHyperlinkRgb, "menuHyperlinkRgb", "menuhyperlink", {0, 52, 101}, "mockmenuhyperlink"},
    {E::menuHyperlinkHoverRgb, "menuHyperlinkHoverRgb", "menuhyperlinkhover", {0, 52, 101}, "mockmenuhyperlinkhovercolor"},
    {E::pageFontRgb, "pageFontRgb", "pagefont", {0, 0, 0}, "mockpagefont"},
    {E::pageHyperlinkRgb, "pageHyperlinkRgb", "pagehyperlink", {0, 52, 101}, "mockpagehyperlink"},
    {E::data1Rgb, "data1Rgb", "data1", {210, 223, 234}, "data1"},
    {E::data2Rgb, "data2Rgb", "data2", {157, 181, 209}, "data2"},
    {E::datalink1Rgb, "datalink1Rgb", "datalink1", {0, 52, 101}, "datalink1"},
    {E::datalink2Rgb, "datalink2Rgb", "datalink2", {0, 52, 101}, "datalink2"},
    {E::datalink1HoverBackRgb, "datalink1HoverBackRgb", "datalink1hoverback", {0, 52, 101}, "datalink1hoverback"},
    {E::datalink2HoverBackRgb, "datalink2HoverBackRgb", "datalink2hoverback", {0, 52, 101}, "datalink2hoverback"},
    {E::datalink1HoverTextRgb, "datalink1HoverTextRgb", "datalink1hovertext", {255, 247, 206}, "datalink1hovertext"},
    {E::datalink2HoverTextRgb, "datalink2HoverTextRgb", "datalink2hovertext", {255, 247, 206}, "datalink2hovertext"},
    {E::detailBackRgb, "detailBackRgb", "detailPage", {210, 223, 234}, "detailBack"},
    {E::detailTextRgb, "detailTextRgb", "detailText", {0, 52, 101}, "detailfieldText1"},
}};

}  // namespace

const std::array<DesignElementInfo, kDesignElementCount>& designElements() { return kElements; }

const DesignElementInfo& designElementInfo(DesignElement element) {
  return kElements[static_cast<std::size_t>(element)];
}

// A linear scan with an exact, case-sensitive compare: "detailPage" matches, but "detailpage"
// yields nullopt.
std::optional<DesignElement> designElementByKey(std::string_view key) {
  for (const auto& info : kElements)
    if (info.key == key) return info.element;
  return std::nullopt;
}

// A new value holds the start colours rather than the zero triples RgbTriple defaults to.
DesignColours::DesignColours() { resetToStart(); }

// Each row writes to its own element's slot, so this loop by itself does not depend on the row
// order.
void DesignColours::resetToStart() {
  for (const auto& info : kElements) values_[static_cast<std::size_t>(info.element)] = info.start;
}

}  // namespace kelo
