/*
 * Ties each design element to the Design page's sample controls and moves colours between them.
 * kRows lists, for each element key, every control that shows that element and whether it uses its
 * back or fore colour. paintElement writes a colour down a row, and readDesignColors reads each
 * row's first control back into the project's triples. kClicks maps the controls a user can click
 * to the element they select. The remaining helpers copy colours from one named sample control to
 * another, so they give current values only when called after the source controls were painted.
 */
#include "model/design_samples.h"

#include "model/pages/design_page.h"

namespace kelo {

namespace {

using R = SampleRole;

// Pairs an element key with the controls that show it; the span points into one of the constant
// arrays below, which last for the whole run.
struct ElementRow {
  std::string_view key;
  std::span<const SamplePaint> paints;
};

// The ghost controls (ghostButton here, ghostHyperlink and the ghostdatalink ones) sit in the same
// rows as the visible controls. They keep the element's colour while a rollover preview overwrites
// the visible control, and the end functions copy it back from them.
constexpr SamplePaint kMenuButton[] = {{"mockmenubuttoncolor", R::Back}, {"ghostButton", R::Back}};
constexpr SamplePaint kMenuButtonHover[] = {{"mockmenubuttonhovercolor", R::Back}};
constexpr SamplePaint kPageBackground[] = {{"mockpagebackgroundcolor", R::Back}, {"detailPage", R::Back}};
constexpr SamplePaint kTableBorder[] = {{"mocktablebordercolor", R::Back}};
constexpr SamplePaint kMenu[] = {{"mockmenucolor", R::Back},    {"datafillborder", R::Back},
                                 {"detailfillborder", R::Back}, {"detailFieldname1", R::Back},
                                 {"detailFieldname2", R::Back}};
constexpr SamplePaint kMenuFont[] = {
    {"mockMenuFont", R::Fore}, {"detailFieldname1", R::Fore}, {"detailFieldname2", R::Fore}};
constexpr SamplePaint kMenuHyperlink[] = {{"mockmenuhyperlink", R::Fore}, {"ghostHyperlink", R::Fore}};
constexpr SamplePaint kMenuHyperlinkHover[] = {{"mockmenuhyperlinkhovercolor", R::Fore}};
constexpr SamplePaint kPageFont[] = {{"mockpagefont", R::Fore}};
constexpr SamplePaint kPageHyperlink[] = {{"mockpagehyperlink", R::Fore}};
constexpr SamplePaint kData1[] = {{"data1", R::Back}, {"datalink1back", R::Back}, {"ghostdatalink1back", R::Back}};
constexpr SamplePaint kData2[] = {{"data2", R::Back}, {"datalink2back", R::Back}, {"ghostdatalink2back", R::Back}};
constexpr SamplePaint kDatalink1[] = {{"datalink1", R::Fore}, {"ghostdatalink1text", R::Fore}};
constexpr SamplePaint kDatalink2[] = {{"datalink2", R::Fore}, {"ghostdatalink2text", R::Fore}};
constexpr SamplePaint kDatalink1HoverBack[] = {{"datalink1hoverback", R::Back}};
constexpr SamplePaint kDatalink2HoverBack[] = {{"datalink2hoverback", R::Back}};
constexpr SamplePaint kDatalink1HoverText[] = {{"datalink1hovertext", R::Fore}};
constexpr SamplePaint kDatalink2HoverText[] = {{"datalink2hovertext", R::Fore}};
constexpr SamplePaint kDetailPage[] = {{"detailBack", R::Back}};
constexpr SamplePaint kDetailText[] = {{"detailfieldText1", R::Fore}, {"detailfieldText2", R::Fore}};

// In designRgb order.
constexpr std::array<ElementRow, kDesignElementCount> kRows{{
    {"menubutton", kMenuButton},
    {"menubuttonhover", kMenuButtonHover},
    {"pagebackground", kPageBackground},
    {"tableborder", kTableBorder},
    {"menu", kMenu},
    {"menufont", kMenuFont},
    {"menuhyperlink", kMenuHyperlink},
    {"menuhyperlinkhover", kMenuHyperlinkHover},
    {"pagefont", kPageFont},
    {"pagehyperlink", kPageHyperlink},
    {"data1", kData1},
    {"data2", kData2},
    {"datalink1", kDatalink1},
    {"datalink2", kDatalink2},
    {"datalink1hoverback", kDatalink1HoverBack},
    {"datalink2hoverback", kDatalink2HoverBack},
    {"datalink1hovertext", kDatalink1HoverText},
    {"datalink2hovertext", kDatalink2HoverText},
    {"detailPage", kDetailPage},
    {"detailText", kDetailText},
}};

// 23 entries: the 19 elements other than the table border, plus a second control each for menu,
// data1, data2 and detailText. Ghosts, detailfillborder and the detail field names are not in this
// table.
constexpr std::array<SampleClick, 23> kClicks{{
    {"mockmenubuttoncolor", "menubutton", R::Back},
    {"mockmenubuttonhovercolor", "menubuttonhover", R::Back},
    {"mockpagebackgroundcolor", "pagebackground", R::Back},
    {"mockmenucolor", "menu", R::Back},
    {"datafillborder", "menu", R::Back},
    {"mockMenuFont", "menufont", R::Fore},
    {"mockmenuhyperlink", "menuhyperlink", R::Fore},
    {"mockmenuhyperlinkhovercolor", "menuhyperlinkhover", R::Fore},
    {"mockpagefont", "pagefont", R::Fore},
    {"mockpagehyperlink", "pagehyperlink", R::Fore},
    {"data1", "data1", R::Back},
    {"datalink1back", "data1", R::Back},
    {"data2", "data2", R::Back},
    {"datalink2back", "data2", R::Back},
    {"datalink1", "datalink1", R::Fore},
    {"datalink2", "datalink2", R::Fore},
    {"datalink1hoverback", "datalink1hoverback", R::Back},
    {"datalink2hoverback", "datalink2hoverback", R::Back},
    {"datalink1hovertext", "datalink1hovertext", R::Fore},
    {"datalink2hovertext", "datalink2hovertext", R::Fore},
    {"detailBack", "detailPage", R::Back},
    {"detailfieldText1", "detailText", R::Fore},
    {"detailfieldText2", "detailText", R::Fore},
}};

ColorValue roleColour(const SampleElement& e, SampleRole role) {
  return role == R::Back ? e.backColor() : e.foreColor();
}

void setRoleColour(SampleElement& e, SampleRole role, ColorValue colour) {
  if (role == R::Back)
    e.setBackColor(colour);
  else
    e.setForeColor(colour);
}

// Splits a packed colour back into its three channels; colourValueOf does the reverse.
RgbTriple tripleOf(ColorValue c) { return {redOf(c), greenOf(c), blueOf(c)}; }

void paintBadge(DesignPage& page, ColorValue buttons) {
  for (SampleElement* line : {&page.Line2, &page.Line4, &page.Line6}) line->setBackColor(page.data1.backColor());
  for (SampleElement* line : {&page.Line3, &page.Line5, &page.Line7}) line->setBackColor(page.data2.backColor());
  for (SampleElement* bar : {&page.Frame2, &page.Frame3}) bar->setBackColor(page.mockmenucolor.backColor());
  for (SampleElement* line : {&page.Line8, &page.Line9}) line->setBackColor(buttons);
}

}  // namespace

ColorValue colourValueOf(const RgbTriple& c) { return makeColor(c.red, c.green, c.blue); }

// The paints for a record come from samplePaintsFor, and each one gets the same colour in its own
// role.
void paintRecordColour(DesignPage& page, int record, const RgbTriple& colour) {
  for (const SamplePaint& paint : samplePaintsFor(record))
    setRoleColour(page.sample(paint.element), paint.role, colourValueOf(colour));
}

// With hideMenu ticked the bar keeps whatever it shows, while datafillborder still follows the
// menu colour.
void paintMenuColour(DesignPage& page, const RgbTriple& menu) {
  if (!page.hideMenu.ticked()) page.mockmenucolor.setBackColor(colourValueOf(menu));
  page.datafillborder.setBackColor(colourValueOf(menu));
}

// Reads the menu bar, menu font, data1, data2 and the two data links as they stand now, so those
// sources must already hold their new colours; each is then copied to the controls that repeat it.
void copySampleColours(DesignPage& page) {
  const ColorValue menu = page.mockmenucolor.backColor();
  for (SampleElement* e : {&page.datafillborder, &page.detailfillborder, &page.detailFieldname1, &page.detailFieldname2})
    e->setBackColor(menu);
  page.detailFieldname1.setForeColor(page.mockMenuFont.foreColor());
  page.detailFieldname2.setForeColor(page.mockMenuFont.foreColor());
  page.datalink1back.setBackColor(page.data1.backColor());
  page.ghostdatalink1back.setBackColor(page.data1.backColor());
  page.ghostdatalink1text.setForeColor(page.datalink1.foreColor());
  page.datalink2back.setBackColor(page.data2.backColor());
  page.ghostdatalink2back.setBackColor(page.data2.backColor());
  page.ghostdatalink2text.setForeColor(page.datalink2.foreColor());
}

// Returns the first row whose key matches exactly; an unknown key gives an empty span, which
// callers loop over as nothing.
std::span<const SamplePaint> elementPaints(std::string_view key) {
  for (const ElementRow& row : kRows)
    if (row.key == key) return row.paints;
  return {};
}

void paintElement(DesignPage& page, std::string_view key, ColorValue colour) {
  for (const SamplePaint& paint : elementPaints(key)) setRoleColour(page.sample(paint.element), paint.role, colour);
}

// Paints each element's start triple down its row; this includes the table border row, which
// paints mocktablebordercolor.
void paintStartColours(DesignPage& page) {
  for (const DesignElementInfo& info : designElements()) paintElement(page, info.key, colourValueOf(info.start));
}

// Reads the first control of each row, for example mockmenucolor's back colour for menuRgb. The
// table border keeps its current triple, and so does any element whose control the page lookup
// does not yield as a SampleElement.
void readDesignColors(const DesignPage& page, DesignColours& colours) {
  for (const DesignElementInfo& info : designElements()) {
    if (info.element == DesignElement::tableBorderRgb) continue;
    // front() needs a non-empty row: every key in designElements has one in kRows, and any added
    // element needs a row too.
    const SamplePaint& source = elementPaints(info.key).front();
    const auto* control = dynamic_cast<const SampleElement*>(page.find(source.element));
    if (control) colours[info.element] = tripleOf(roleColour(*control, source.role));
  }
}

const std::array<SampleClick, 23>& clickableSampleControls() { return kClicks; }

// Searches linearly by exact control name; a control that is not clickable, such as a ghost,
// yields nullopt.
std::optional<SampleClick> sampleClickOf(std::string_view control) {
  for (const SampleClick& c : kClicks)
    if (c.control == control) return c;
  return std::nullopt;
}

// Gives 0 when the named control is not a SampleElement of this page.
ColorValue shownColour(const DesignPage& page, const SampleClick& click) {
  const auto* control = dynamic_cast<const SampleElement*>(page.find(click.control));
  return control ? roleColour(*control, click.shown) : 0;
}

// Shows the rollover colours on the visible menu button and hyperlink only; their ghosts keep the
// normal colours for endMenuRollover.
void previewMenuRollover(DesignPage& page) {
  page.mockmenubuttoncolor.setBackColor(page.mockmenubuttonhovercolor.backColor());
  page.mockmenuhyperlink.setForeColor(page.mockmenuhyperlinkhovercolor.foreColor());
}

void endMenuRollover(DesignPage& page) {
  page.mockmenubuttoncolor.setBackColor(page.ghostButton.backColor());
  page.mockmenuhyperlink.setForeColor(page.ghostHyperlink.foreColor());
}

// The visible data-link controls take back the colours that paintElement left in their ghosts.
void restoreRecordLinks(DesignPage& page) {
  page.datalink1back.setBackColor(page.ghostdatalink1back.backColor());
  page.datalink1.setForeColor(page.ghostdatalink1text.foreColor());
  page.datalink2back.setBackColor(page.ghostdatalink2back.backColor());
  page.datalink2.setForeColor(page.ghostdatalink2text.foreColor());
}

// Unlike copySampleColours, this leaves fore colours and the data-link backs alone and also sets
// detailPage's back from the page background. The badge is painted first, from the data colours
// and the bar as they stand.
void refreshDerivedColours(DesignPage& page) {
  paintBadge(page, page.mockmenubuttoncolor.backColor());
  const ColorValue menu = page.mockmenucolor.backColor();
  for (SampleElement* e : {&page.detailfillborder, &page.datafillborder, &page.detailFieldname1, &page.detailFieldname2})
    e->setBackColor(menu);
  page.detailPage.setBackColor(page.mockpagebackgroundcolor.backColor());
}

void paintThemeBadge(DesignPage& page) { paintBadge(page, page.mockmenubuttonhovercolor.backColor()); }

}  // namespace kelo
