#include "writers/common/rich_text_box.h"

namespace kelo {

std::string richTextBox(std::string_view shownValue, RichTextPlace place) {
  std::string box = "<div class=\"";
  box.append(kRichTextBoxClass);
  box.append("\" style=\"display: block; overflow: auto; max-width: 90vw; max-height: ");
  box.append(place == RichTextPlace::ResultsRow ? "12em" : "40vh");
  // On the detail page the box takes its cell's width and gives the table
  // none of its content's: a value asking for any width leaves the label
  // cells theirs and scrolls inside. A results column has no width of its
  // own to take, so there the content still sizes the box, up to 90vw.
  // A browser that does not know inline-size drops the whole second
  // declaration and keeps the first.
  box.append("; contain: layout paint");
  if (place != RichTextPlace::ResultsRow) box.append("; contain: inline-size layout paint");
  box.append("; isolation: isolate\">");
  box.append(shownValue);
  box.append("</div>");
  return box;
}

}  // namespace kelo
