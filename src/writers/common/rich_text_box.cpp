#include "writers/common/rich_text_box.h"

namespace kelo {

std::string richTextBox(std::string_view shownValue, RichTextPlace place) {
  std::string box = "<div class=\"";
  box.append(kRichTextBoxClass);
  box.append("\" style=\"display: block; overflow: auto; max-width: 90vw; max-height: ");
  box.append(place == RichTextPlace::ResultsRow ? "12em" : "40vh");
  box.append("; contain: layout paint; isolation: isolate\">");
  box.append(shownValue);
  box.append("</div>");
  return box;
}

}  // namespace kelo
