#pragma once

#include <string>

#include "generate/printer.h"

namespace kelo {

// How a page's chapter row is laid out. The two results pages were written
// in two hands, and their visitors' pages keep what they have always shown.
enum class ChapterLayout {
  // One line per cell, "PREVIOUS 10", short comments, a script step of one
  // ASP statement on one line (the administration's results).
  OneLinePerCell,
  // One line per tag, links of the class 'links', "10 PREVIOUS", each step
  // of the count explained (the table's results).
  OneLinePerTag,
};

// What differs between the pages that page their results by chapters of
// ten page numbers. The script names are given without PHP's $.
struct ChapterPaging {
  // The page the links open, without its extension.
  std::string page;
  // The script variables: the number of pages, of chapters, and the
  // chapter of the page shown.
  std::string pages;
  std::string chapters;
  std::string chapter;
  // Every link keeps the page's frame and sort arguments (keloIfrArg,
  // keloIfrOrderArg).
  bool linksKeepFrameAndOrder = false;
  // ASP: a page number of 0 counts as the first chapter. Both pages raise
  // the page number to 1 before they count; the table's results page has
  // always written the check as well.
  bool pageZeroInFirstChapter = false;
  ChapterLayout layout = ChapterLayout::OneLinePerCell;
};

// PHP, inside a script block: the number of chapters, the chapter of the
// page shown ($screen), its first and last page ($start10, $stop10) and the
// addresses of the chapters before and after ($Previous, $Next).
void writePhpChapterCount(Printer& out, const ChapterPaging& paging);

// ASP, a script block of its own: the pages rounded up to a whole number,
// then the same as the PHP count (Previousbutton, Nextbutton).
void writeAspChapterCount(Printer& out, const ChapterPaging& paging);

// The row of links inside the caller's table: the chapter before where
// there is one, a link to each page of this chapter (the page shown marked,
// not linked), the chapter after where there is one.
void writePhpChapterLinks(Printer& out, const ChapterPaging& paging);
void writeAspChapterLinks(Printer& out, const ChapterPaging& paging);

}  // namespace kelo
