// The record navigation bar under the detail page and the edit form: a
// table of one row whose three cells hold PREVIOUS, the page's own button
// and NEXT. PREVIOUS and NEXT stand only while the page's script test
// holds; an empty table as wide keeps their place otherwise, so the bar
// does not shift from one record to the next.
#pragma once

#include <cstddef>
#include <string_view>

#include "generate/dialect.h"
#include "generate/printer.h"

namespace kelo {

// A button of the bar: a bordered grey table around its content.
struct NavigationButton {
  int width = 150;
  // A blank after the opening tags of the button's row, cell and centring.
  bool trailingBlanks = true;
  // Writes the button's lines (a link, or a form and its link) at their own
  // indent.
  Printer::Callback content;
};
void writeNavigationButton(Printer& out, const NavigationButton& button);

// A button's link line, indent blanks in from the bar's cells.
void writeButtonLink(Printer& out, std::string_view href, std::string_view caption, std::size_t indent = 16);

// How the empty table that stands in for a PHP button is laid out: the
// blanks after its row tag and inside its cell, and the indent of the
// script block that ends the test.
struct PhpSpacerLayout {
  std::string_view rowBlank;
  std::string_view cellBlank;
  std::string_view closeIndent;
};
// The button while condition holds, else the empty table.
void writePhpButtonOrSpacer(Printer& out, std::string_view condition, const NavigationButton& button,
                            const PhpSpacerLayout& layout);
// How the ASP test that opens the button is laid out: its indent and the
// spelling of its If.
struct AspTestLayout {
  std::size_t indent;
  std::string_view ifWord;
};
// The same in ASP.
void writeAspButtonOrSpacer(Printer& out, std::string_view condition, const NavigationButton& button,
                            const AspTestLayout& layout);

// A cell's content centred, blank after the centring tag or not.
void writeCentred(Printer& out, std::string_view blank, const Printer::Callback& content);

struct NavigationBar {
  // What the three cells hold; the bar centres the first and the last.
  Printer::Callback previous;
  Printer::Callback middle;
  Printer::Callback next;
  // The blank after the last cell's centring tag.
  std::string_view nextBlank = " ";
  // A centring division around the table (a PHP table also centres itself).
  bool centred = true;
};
// The bar's table. The PHP table closes its last cell and row a little
// further in than the ASP one.
void writeNavigationBar(Printer& out, const Dialect& d, const NavigationBar& bar);

}  // namespace kelo
