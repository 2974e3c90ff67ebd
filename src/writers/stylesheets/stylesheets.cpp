// The three stylesheets of the generated application. Every line is written
// as the pages have always received it, trailing blanks, "{  " brace lines
// and the declarations without a semicolon included: existing sites and
// their own additions rely on the classes and their look. Two things differ:
// a header link coloured like its own button is written black or white so
// that it can be read, and .data3 (the detail values) wraps a long word.

#include "writers/stylesheets/stylesheets.h"

#include <optional>

#include "base/colour.h"
#include "generate/run_context.h"

namespace kelo {
namespace {

using E = DesignElement;

constexpr const char* kFamily = "font-family: Arial, Helvetica, sans-serif; ";
constexpr const char* kSerif = "font-family: \"Times New Roman\", Times, serif; ";
constexpr const char* kBold = "font-weight: bold; ";

class StyleWriter {
 public:
  StyleWriter(Stylesheet which, const StyleSettings& s) : which_(which), s_(s) {}

  std::vector<std::string> build() {
    const bool admin = which_ == Stylesheet::Admin;
    const bool project = which_ == Stylesheet::Project;

    // Rules 1 to 4: the welcome panel. The project's sizes follow the font
    // size choice only under a template, where the panel shares the page.
    rule(".welcome ", "{  ", {kFamily, welcomeSize(30, 16, 20, 24, 20), kBold, "color: " + c(E::menuFontRgb) + ";}"});
    rule(".welcomemessage ", "{  ",
         {kSerif, welcomeSize(20, 14, 16, 18, 20), "font-style: italic; ", "font-weight: ",
          "bold; color: " + c(E::pageFontRgb) + "; }"});
    rule(".online ", "{  ", {kFamily, welcomeSize(30, 16, 20, 24, 30), kBold, "color: " + c(E::menuFontRgb) + ";}"});
    rule(".tablename ", "{ ",
         {kSerif, welcomeSize(75, 50, 55, 60, 80), "font-style: italic; ", "font-weight: ",
          "bold; color: " + c(E::pageFontRgb) + "; }"});

    if (!(project && s_.pageTemplate)) {
      Lines body = background();
      for (auto& line : Lines{kFamily, size(10, 12, 14, 12), "color: " + c(E::pageFontRgb) + "; ",
                              "scrollbar-arrow-color: " + c(E::menuHyperlinkRgb) + "; ",
                              "scrollbar-3dlight-color: #004080;", "scrollbar-highlight-color: #FFFFFF;",
                              "scrollbar-face-color: " + c(E::menuRgb) + ";", "scrollbar-shadow-color: #FFFFFF;",
                              "scrollbar-darkshadow-color: " + c(E::menuRgb) + ";", "scrollbar-track-color: #C0C0C0;"})
        body.push_back(std::move(line));
      rule("body", "{", body, "}");
    }
    if (project) rule(".pagetext ", "{  ", {kFamily, size(10, 12, 14), "color: " + c(E::pageFontRgb) + "; "}, "}");
    rule(admin ? "a" : "a.links", "{",
         {kFamily, size(10, 12, 14, 12), kBold, "color: " + c(E::pageHyperlinkRgb) + "; "}, "}");
    const Lines orderby = {kFamily, size(10, 12, 14, 14), kBold, "color: " + c(E::pageBackgroundRgb) + ";",
                           "text-decoration: none"};
    rule("a.orderby", "{", orderby, "}");
    if (!admin) rule("a.tooltips", "{", orderby, "}");
    if (project) {
      rule("a.tooltips2", "{",
           {kFamily, size(10, 12, 14), kBold, "color: " + c(E::detailTextRgb) + ";", "text-decoration: none"}, "}");
    }
    Lines header = {project && s_.hideMenu ? "border: 0px;" : "border: 1px;", "border-color: Black;",
                    "border-style: solid;"};
    if (!(project && s_.hideMenu)) header.push_back("background-color: " + c(E::menuRgb) + ";");
    rule(".header ", "{", header, "}");
    rule(".data1 ", "{ ",
         {kFamily, size(10, 12, 14, 13), "color: " + c(E::datalink1Rgb) + ";",
          "background-color: " + c(E::data1Rgb) + ";"},
         "}");
    rule(".data2 ", "{ ",
         {kFamily, size(10, 12, 14, 13), "color: " + c(E::datalink2Rgb) + ";",
          "background-color: " + c(E::data2Rgb) + ";"},
         "}");
    // A long word (a link, a code) wraps instead of widening the page.
    rule(".data3 ", "{",
         {kFamily, size(10, 12, 14, 13), "color: " + c(E::detailTextRgb) + ";",
          "background-color: " + c(E::detailBackRgb) + ";", "word-wrap: break-word;", "overflow-wrap: anywhere;"},
         "}");
    headerLink("a.headerlink ", E::menuHyperlinkRgb, E::menuButtonRgb);
    headerLink("a.headerlink:hover ", E::menuHyperlinkHoverRgb, E::menuButtonHoverRgb);
    dataLinks("a.datalink ", "a.datalink:hover", "a.nhdatalink ", E::datalink1Rgb, E::datalink1HoverTextRgb,
              E::datalink1HoverBackRgb);
    dataLinks("a.datalink2 ", "a.datalink2:hover", "a.nhdatalink2 ", E::datalink2Rgb, E::datalink2HoverTextRgb,
              E::datalink2HoverBackRgb);
    rule(".fieldname ", "{  ",
         {kFamily, size(10, 12, 14, 12), "color: " + c(E::menuFontRgb) + ";",
          "background-color: " + c(E::menuRgb) + "; ", "text-align: right"},
         "}");
    if (!admin) {
      rule(".fieldname2 ", "{  ",
           {kFamily, size(10, 12, 14), kBold, "color: " + c(E::detailTextRgb) + ";", "text-align: left"}, "}");
    }
    rule(".line ", "{  ", {"color: #000000; ", "width: 100%;"}, "}");
    rule("a.button ", "{  ",
         {kFamily, size(10, 12, 14, 12), kBold, "color: #000000; text-decoration: none; ",
          "background-color: #cccccc; ", "width: 100%; ", "text-align: center"},
         "}");
    rule("a.button:hover ", "{",
         {project ? "font-family: Arial, Helvetica, sans-serif;"
                  : "font-family: Arial, Helvetica, sans-serif; font-size: 12px;",
          admin ? std::optional<std::string>("font-size: 12px;") : size(10, 12, 14), "font-weight: bold;",
          "color: #ffffff;", "text-decoration: none; ", "background-color: #000000; ", "width: 100%;",
          "text-align: center"},
         "}");
    rule(".strip ", "{",
         {kFamily, size(12, 14, 16, 14), kBold, "color: " + c(E::menuFontRgb) + ";",
          "background-color: " + c(E::menuRgb) + (project ? "" : "; ")},
         "}");
    rule(".selected ", "{",
         {kFamily, size(10, 12, 14, 12), kBold, "color: #000000; ", "background-color: #999999; ", "width: 15px; ",
          "font-style: italic; "},
         "}");
    rule(".headertitle", "{", {kFamily, size(14, 16, 18, 16), kBold, "color: " + c(E::menuFontRgb) + ";"}, "} ");
    if (admin) lines_.push_back(" ");
    rule(".pagetitle", "{",
         {kFamily, size(14, 16, 18, 16), kBold, "color: " + c(E::pageFontRgb) + ";",
          "background-color: " + c(E::pageBackgroundRgb)},
         "} ");
    if (admin) lines_.push_back(" ");
    rule(".heading ", "{  ",
         {kFamily, size(14, 16, 18, 16), kBold, "color: " + c(E::menuFontRgb) + ";", "text-decoration: none"}, "}");
    rule(".headerbutton", "{", {"background-color: " + c(E::menuButtonRgb)}, "}");
    rule(".headerbuttonhover", "{", {"background-color: " + c(E::menuButtonHoverRgb)}, "}");
    if (admin) lines_.push_back("");
    rule(".report", "{", {"    border: 1px solid " + c(E::menuRgb) + ";"}, "}");
    if (admin) return std::move(lines_);

    rule(".vfieldname", "{", {size(11, 13, 15), kBold}, "}");
    thumb(".thumb1", E::datalink1Rgb, E::data1Rgb);
    thumb(".thumb2", E::datalink2Rgb, E::data2Rgb);
    rule("td", "{", {"    text-align: left;"}, "}");
    return std::move(lines_);
  }

 private:
  using Lines = std::vector<std::optional<std::string>>;

  std::string c(E element) const {
    const RgbTriple& rgb = s_.colours[element];
    return rgbToHexColor(rgb.red, rgb.green, rgb.blue);
  }

  static std::string px(int n) { return "font-size: " + std::to_string(n) + "px; "; }

  // A size line: a/b/c by the font size choice (none without one), or the
  // administration stylesheet's fixed size.
  std::optional<std::string> size(int a, int b, int c, int admin = 0) const {
    if (which_ == Stylesheet::Admin) return px(admin);
    switch (s_.fontSize) {
      case 0: return px(a);
      case 1: return px(b);
      case 2: return px(c);
      default: return std::nullopt;
    }
  }

  // Rules 1 to 4: fixed sizes, except the project's under a template.
  std::optional<std::string> welcomeSize(int plain, int a, int b, int c, int shared) const {
    if (which_ != Stylesheet::Project) return px(shared);
    if (s_.pageTemplate) return size(a, b, c);
    return px(plain);
  }

  // The first line or lines of a "body" rule.
  Lines background() const {
    if (s_.backgroundImage.empty()) return {"background-color: " + c(E::pageBackgroundRgb) + ";"};
    Lines lines = {"background-image: url(" + s_.backgroundImage + ");"};
    if (s_.backgroundNoRepeat) lines.push_back("background-repeat: no-repeat;");
    return lines;
  }

  // A link coloured (nearly) like its own background cannot be read: it is
  // written black or white, whichever stands out from the background.
  std::string readableOn(E text, E back) const {
    const RgbTriple& t = s_.colours[text];
    const RgbTriple& b = s_.colours[back];
    auto luma = [](const RgbTriple& rgb) { return (299 * rgb.red + 587 * rgb.green + 114 * rgb.blue) / 1000; };
    const int difference = luma(t) - luma(b);
    if (difference > 48 || difference < -48) return c(text);
    return luma(b) > 127 ? "#000000" : "#FFFFFF";
  }

  void headerLink(const char* selector, E text, E back) {
    Lines lines = {kFamily,
                   size(10, 12, 14, 12),
                   kBold,
                   "color: " + readableOn(text, back) + ";",
                   "background-color: " + c(back) + ";",
                   "text-decoration: none;",
                   "border: 1px solid;",
                   "border-color: Black;",
                   "padding-left: 5px;",
                   "padding-right: 20px;"};
    if (which_ == Stylesheet::Admin) lines.push_back("width: 170px;");
    rule(selector, "{", lines, "}");
  }

  void dataLinks(const char* link, const char* hover, const char* noHover, E colour, E hoverText, E hoverBack) {
    rule(link, "{", {kFamily, size(10, 12, 14, 13), kBold, "color: " + c(colour) + ";", "text-decoration: none"},
         "}");
    rule(hover, "{",
         {kFamily, size(10, 12, 14, 13), kBold, "color: " + c(hoverText) + ";", "text-decoration: none; ",
          "background-color: " + c(hoverBack) + ";"},
         "}");
    if (which_ == Stylesheet::Admin) return;
    rule(noHover, "{",
         {kFamily, size(10, 12, 14), kBold, "color: " + c(colour) + ";", "text-decoration: underline;"}, "}");
  }

  void thumb(const char* selector, E text, E back) {
    rule(selector, "{",
         {"text-align: right;", "padding-top: 2px;", "padding-right: 5px;", "padding-bottom: 2px;", kFamily,
          size(10, 12, 14), "color: " + c(text) + ";", "background-color: " + c(back) + ";"},
         "}");
  }

  // Selector, brace, the lines that are written, and the closing line (none
  // when the last content line closes the rule).
  void rule(const char* selector, const char* brace, const Lines& content, const char* closing = nullptr) {
    lines_.emplace_back(selector);
    lines_.emplace_back(brace);
    for (const auto& line : content) {
      if (line) lines_.push_back(*line);
    }
    if (closing) lines_.emplace_back(closing);
  }

  Stylesheet which_;
  const StyleSettings& s_;
  std::vector<std::string> lines_;
};

void writeStylesheet(RunContext& run, const std::string& fileName, Stylesheet which) {
  auto sink = run.create(fileName);
  for (const auto& line : stylesheetLines(which, styleSettingsFrom(run.options()))) sink->writeLine(line);
  sink->close();
}

}  // namespace

StyleSettings styleSettingsFrom(const RunOptions& options) {
  const auto& layout = options.layout;
  StyleSettings s;
  s.colours = layout.colours;
  s.fontSize = layout.fontSizeIndex;
  s.pageTemplate = !layout.pageTemplate.empty();
  s.hideMenu = layout.hideMenu;
  s.backgroundImage = layout.backgroundImage;
  s.backgroundNoRepeat = layout.backgroundNoRepeat;
  return s;
}

StyleSettings styleSettingsFrom(const ProjectModel& model) { return styleSettingsFrom(readRunOptions(model)); }

std::vector<std::string> stylesheetLines(Stylesheet which, const StyleSettings& settings) {
  return StyleWriter(which, settings).build();
}

void writeProjectStyles(RunContext& run) {
  writeStylesheet(run, run.pageBaseName() + "_styles.css", Stylesheet::Project);
}

void writeGlobalStyles(RunContext& run) { writeStylesheet(run, "styles.css", Stylesheet::Global); }

void writeAdminStyles(RunContext& run) { writeStylesheet(run, "admin_styles.css", Stylesheet::Admin); }

}  // namespace kelo
