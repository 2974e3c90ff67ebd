// The tooltip data files of a project, «base»_style.js and «base»_style_sf.js.
//
// How the values are written, and why:
// - A tooltip's title and text are written as JavaScript string literals:
//   a backslash, a double quote, a line break or "</" in a label or a
//   tooltip is escaped. Written as typed, one quote would break the whole
//   file and every tooltip of the page with it.
// - The floating tooltip's left and top coordinates are written only when
//   they are numbers; any other text leaves the element empty, which the
//   engine reads as its default, instead of a syntax error or a script.
// - A tooltip holding commas keeps all of them: the text is everything
//   after the field name and its comma, as the Formatting page shows it.

#include "writers/scripts/tooltip_styles.h"

#include <string>
#include <string_view>
#include <vector>

#include "generate/printer.h"
#include "generate/run_context.h"
#include "base/colour.h"
#include "base/text.h"
#include "generate/literals.h"
#include "generate/tooltip_files.h"

namespace kelo {
namespace {

// A coordinate as a bare number, or "" (an empty array element) when the
// text is not a plain decimal number.
std::string coordinate(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  bool seenDigit = false;
  bool seenPoint = false;
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      return {};
    }
  }
  return seenDigit ? std::string(text) : std::string();
}

// One Text[i] line per field whose tooltip says more than its name: the
// title (the field's label, when titles are shown) and the text.
void writeTooltipTexts(Printer& out, const RunContext& run, const std::vector<TooltipEntry>& tooltips) {
  const auto& tips = run.options().tooltips;
  const auto& labels = tips.labels;
  for (std::size_t i = 0; i < tooltips.size(); ++i) {
    if (!tooltips[i].text) continue;
    const OutsideText title = tips.titles && i < labels.size() ? labels[i].label : OutsideText();
    // The title is the field's label, shown by the tooltip engine as HTML,
    // like the tooltip's text: as the author typed it, or, when it is
    // still its column's name, that name as text; then a script string.
    const bool typed = !title.empty() && title != labels[i].field;
    out.print({{"i", std::to_string(i)}, {"title", title}, {"text", *tooltips[i].text}},
              typed ? R"(Text[«i»]=["«title:jsq»","«text:jsq»"])" : R"(Text[«i»]=["«title:html,jsq»","«text:jsq»"])");
  }
}

void writeStyles(RunContext& run, const std::vector<TooltipEntry>& tooltips, const std::string& fileName) {
  const auto& tips = run.options().tooltips;
  const auto& menu = run.options().layout.colours[DesignElement::menuRgb];

  auto sink = run.create(fileName);
  Printer out(*sink, run.vars());
  out.print({{"menu", rgbToHexColor(menu.red, menu.green, menu.blue)},
             {"left", coordinate(tips.left)},
             {"top", coordinate(tips.top)},
             {"texts", [&] { writeTooltipTexts(out, run, tooltips); }}},
            R"(
    /*
    Please refer to readme.html for full Instructions

    Text[...]=[title,text]

    Style[...]=[TitleColor,TextColor,TitleBgColor,TextBgColor,TitleBgImag,TextBgImag,TitleTextAlign,TextTextAlign, TitleFontFace, TextFontFace, TipPosition, StickyStyle, TitleFontSize, TextFontSize, Width, Height, BorderSize, PadTextArea, CoordinateX , CoordinateY, TransitionNumber, TransitionDuration, TransparencyLevel ,ShadowType, ShadowColor]
    */

    var FiltersEnabled = 1 // if your not going to use transitions or filters in any of the tips set this to 0

    «texts»



    Style[0]=["white","black","#000099","#E8E8FF","","","","","","","","","","",200,"",2,2,10,10,51,1,0,"",""]
    Style[1]=["white","black","«menu»","#E8E8FF","","","","","","","center","","","",200,"",2,2,10,10,"","","","",""]
    Style[2]=["white","black","«menu»","#E8E8FF","","","","","","","left","","","",200,"",2,2,10,10,"","","","",""]
    Style[3]=["white","black","«menu»","#E8E8FF","","","","","","","float","","","",200,"",2,2,«left»,«top»,"","","","",""]
    Style[4]=["white","black","#000099","#E8E8FF","","","","","","","fixed","","","",200,"",2,2,1,1,"","","","",""]
    Style[5]=["white","black","#000099","#E8E8FF","","","","","","","","sticky","","",200,"",2,2,10,10,"","","","",""]
    Style[6]=["white","black","#000099","#E8E8FF","","","","","","","","keep","","",200,"",2,2,10,10,"","","","",""]
    Style[7]=["white","black","#000099","#E8E8FF","","","","","","","","","","",200,"",2,2,40,10,"","","","",""]
    Style[8]=["white","black","#000099","#E8E8FF","","","","","","","","","","",200,"",2,2,10,50,"","","","",""]
    Style[9]=["white","black","#000099","#E8E8FF","","","","","","","","","","",200,"",2,2,10,10,51,0.5,75,"simple","gray"]
    Style[10]=["white","black","black","white","","","right","","Impact","cursive","center","",3,5,200,150,5,20,10,0,50,1,80,"complex","gray"]
    Style[11]=["white","black","#000099","#E8E8FF","","","","","","","","","","",200,"",2,2,10,10,51,0.5,45,"simple","gray"]
    Style[12]=["white","black","«menu»","#E8E8FF","","","","","","","","","","",200,"",2,2,10,10,"","","","",""]

    applyCssFilter()

  )");
  sink->close();
}

}  // namespace

void writeTooltipStyles(RunContext& run) {
  writeStyles(run, run.options().tooltips.formTooltips, formTooltipFile(run.pageBaseName()));
}

void writeSearchTooltipStyles(RunContext& run) {
  writeStyles(run, run.options().tooltips.searchTooltips, searchTooltipFile(run.pageBaseName()));
}

}  // namespace kelo
