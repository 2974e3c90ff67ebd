// The three stylesheets of the generated application. Every line is written
// as the pages have always received it, trailing blanks, "{  " brace lines
// and the declarations without a semicolon included: existing sites and
// their own additions rely on the classes and their look. Two things differ:
// a header link coloured like its own button is written black or white so
// that it can be read, .data3 (the detail values) wraps a long word, the
// header link rules also style the log-out button, which posts a form, and
// a picture in a rich-text box is never wider than the box.

#include "writers/stylesheets/stylesheets.h"

#include "base/page_file_name.h"
#include "base/colour.h"
#include "generate/printer.h"
#include "generate/run_context.h"

namespace kelo {
namespace {

using E = DesignElement;

// The stylesheet as one template. Its lines keep the blanks they end with
// (".welcome ", "{  "): they are part of the bytes existing sites have.
class StyleWriter {
 public:
  StyleWriter(Printer& out, Stylesheet which, const StyleSettings& s)
      : out_(out), which_(which), s_(s), admin_(which == Stylesheet::Admin), project_(which == Stylesheet::Project) {}

  void write() {
    // The variables stay in force until write returns, so every rule printed below, including the
    // ones printed from inside callbacks, can read «family», the colours and the sizes.
    const auto vars = out_.withVars(styleVars());
    writeTitles();
    // The project's stylesheet under a page template leaves out the body rule. The administration
    // stylesheet never has tooltips or the page rules, and only the project's has .pagetext and
    // a.tooltips2.
    if (!(project_ && s_.pageTemplate)) writeBody();
    if (project_) writePagetext();
    writeLinks();
    if (!admin_) writeTooltips();
    if (project_) writeTooltips2();
    writeHeaderAndData();
    // Each header link pairs its text colour with its own button colour, so that readableOn can
    // swap the text for black or white when the two are too close.
    headerLink("a.headerlink, button.headerlink ", E::menuHyperlinkRgb, E::menuButtonRgb);
    headerLink("a.headerlink:hover, button.headerlink:hover ", E::menuHyperlinkHoverRgb, E::menuButtonHoverRgb);
    // The two sets of data links, one for each alternating data row colour (data1 and data2).
    dataLinks("a.datalink ", "a.datalink:hover", "a.nhdatalink ", E::datalink1Rgb, E::datalink1HoverTextRgb,
              E::datalink1HoverBackRgb);
    dataLinks("a.datalink2 ", "a.datalink2:hover", "a.nhdatalink2 ", E::datalink2Rgb, E::datalink2HoverTextRgb,
              E::datalink2HoverBackRgb);
    writeFieldnames();
    writeButtons();
    writeStrips();
    writeHeaderButtons();
    if (!admin_) writePageRules();
  }

 private:
  // What every rule of the stylesheet reads: the fonts, the colours and the
  // sizes of the font size choice.
  Printer::VarList styleVars() {
    // The header's border and background are dropped only on the project's stylesheet when its
    // menu is hidden; both other stylesheets always keep them.
    const bool plainMenu = !(project_ && s_.hideMenu);
    // The font strings end with a blank, so that several placeholders on one line stay apart. Each
    // welcomeSize takes the plain project size, three sizes for the font size choice, and the
    // shared size. For example, «welcomeSize» is 30px for a project without a template, 16, 20 or
    // 24px for a project with one, and 20px for the other two stylesheets.
    return {{"family", "font-family: Arial, Helvetica, sans-serif; "},
            {"serif", "font-family: \"Times New Roman\", Times, serif; "},
            {"bold", "font-weight: bold; "},
            {"menuFont", c(E::menuFontRgb)},
            {"pageFont", c(E::pageFontRgb)},
            {"pageHyperlink", c(E::pageHyperlinkRgb)},
            {"pageBackground", c(E::pageBackgroundRgb)},
            {"menu", c(E::menuRgb)},
            {"menuHyperlink", c(E::menuHyperlinkRgb)},
            {"menuButton", c(E::menuButtonRgb)},
            {"menuButtonHover", c(E::menuButtonHoverRgb)},
            {"detailText", c(E::detailTextRgb)},
            {"detailBack", c(E::detailBackRgb)},
            {"datalink1", c(E::datalink1Rgb)},
            {"datalink2", c(E::datalink2Rgb)},
            {"data1", c(E::data1Rgb)},
            {"data2", c(E::data2Rgb)},
            {"welcomeSize", welcomeSize(30, 16, 20, 24, 20)},
            {"messageSize", welcomeSize(20, 14, 16, 18, 20)},
            {"onlineSize", welcomeSize(30, 16, 20, 24, 30)},
            {"tablenameSize", welcomeSize(75, 50, 55, 60, 80)},
            {"size12", size(10, 12, 14, 12)},
            {"size13", size(10, 12, 14, 13)},
            {"size14", size(10, 12, 14, 14)},
            {"size", size(10, 12, 14)},
            {"stripSize", size(12, 14, 16, 14)},
            {"titleSize", size(14, 16, 18, 16)},
            {"links", admin_ ? "a" : "a.links"},
            {"headerBorder", plainMenu ? "border: 1px;" : "border: 0px;"},
            {"headerBackground", [this, plainMenu] { if (plainMenu) out_.print("background-color: «menu»;"); }},
            {"buttonHoverFamily",
             project_ ? "font-family: Arial, Helvetica, sans-serif;"
                      : "font-family: Arial, Helvetica, sans-serif; font-size: 12px;"},
            {"buttonHoverSize", [this] { if (admin_) out_.print("font-size: 12px;"); else sizeLine(10, 12, 14); }},
            {"stripEnd", project_ ? "" : "; "},
            {"adminBlank", [this] { if (admin_) out_.raw(" "); }},
            {"adminEmpty", [this] { if (admin_) out_.raw(""); }}};
  }

  // The welcome box's lines and the table's name.
  void writeTitles() {
    out_.print(R"(
      .welcome 
      {  
      «family»
      «welcomeSize»
      «bold»
      color: «menuFont»;}
      .welcomemessage 
      {  
      «serif»
      «messageSize»
      font-style: italic; 
      font-weight: 
      bold; color: «pageFont»; }
      .online 
      {  
      «family»
      «onlineSize»
      «bold»
      color: «menuFont»;}
      .tablename 
      { 
      «serif»
      «tablenameSize»
      font-style: italic; 
      font-weight: 
      bold; color: «pageFont»; }
    )");
  }

  // The page's links and the results' sort links.
  void writeLinks() {
    out_.print(R"(
      «links»
      {
      «family»
      «size12»
      «bold»
      color: «pageHyperlink»; 
      }
      a.orderby
      {
      «family»
      «size14»
      «bold»
      color: «pageBackground»;
      text-decoration: none
      }
    )");
  }

  // The header bar and the three kinds of data cell.
  void writeHeaderAndData() {
    out_.print(R"(
      .header 
      {
      «headerBorder»
      border-color: Black;
      border-style: solid;
      «headerBackground»
      }
      .data1 
      { 
      «family»
      «size13»
      color: «datalink1»;
      background-color: «data1»;
      }
      .data2 
      { 
      «family»
      «size13»
      color: «datalink2»;
      background-color: «data2»;
      }
      .data3 
      {
      «family»
      «size13»
      color: «detailText»;
      background-color: «detailBack»;
      word-wrap: break-word;
      overflow-wrap: anywhere;
      }
    )");
  }

  // The field names of the forms, and the rule line.
  void writeFieldnames() {
    out_.print(R"(
      .fieldname 
      {  
      «family»
      «size12»
      color: «menuFont»;
      background-color: «menu»; 
      text-align: right
      }
    )");
    if (!admin_) writeFieldname2();
    out_.print(R"(
      .line 
      {  
      color: #000000; 
      width: 100%;
      }
    )");
  }

  // The buttons, links or posting forms alike.
  void writeButtons() {
    out_.print(R"(
      a.button, button.button 
      {  
      «family»
      «size12»
      «bold»
      color: #000000; text-decoration: none; 
      background-color: #cccccc; 
      width: 100%; 
      text-align: center
      }
      button.button 
      {
      border: 0px; padding: 0px; cursor: pointer;
      }
      a.button:hover, button.button:hover 
      {
      «buttonHoverFamily»
      «buttonHoverSize»
      font-weight: bold;
      color: #ffffff;
      text-decoration: none; 
      background-color: #000000; 
      width: 100%;
      text-align: center
      }
    )");
  }

  // The strips, the page number shown and the titles.
  void writeStrips() {
    out_.print(R"(
      .strip 
      {
      «family»
      «stripSize»
      «bold»
      color: «menuFont»;
      background-color: «menu»«stripEnd»
      }
      .selected 
      {
      «family»
      «size12»
      «bold»
      color: #000000; 
      background-color: #999999; 
      width: 15px; 
      font-style: italic; 
      }
      .headertitle
      {
      «family»
      «titleSize»
      «bold»
      color: «menuFont»;
      } 
      «adminBlank»
      .pagetitle
      {
      «family»
      «titleSize»
      «bold»
      color: «pageFont»;
      background-color: «pageBackground»
      } 
      «adminBlank»
      .heading 
      {  
      «family»
      «titleSize»
      «bold»
      color: «menuFont»;
      text-decoration: none
      }
    )");
  }

  // The header's buttons and the report's frame.
  void writeHeaderButtons() {
    out_.print(R"(
      .headerbutton
      {
      background-color: «menuButton»
      }
      .headerbuttonhover
      {
      background-color: «menuButtonHover»
      }
      «adminEmpty»
      .report
      {
          border: 1px solid «menu»;
      }
    )");
  }
  // Looks up the element in the settings' colour table and writes it as a hex colour.
  std::string c(E element) const {
    const RgbTriple& rgb = s_.colours[element];
    return rgbToHexColor(rgb.red, rgb.green, rgb.blue);
  }

  // Writes "font-size: «n»px; " with its trailing blank, so the line matches the other
  // declarations.
  static void px(Printer& out, int n) { out.print({{"n", std::to_string(n)}}, "font-size: «n»px; "); }

  // A size line: a/b/c by the font size choice (none without one), or the
  // administration stylesheet's fixed size.
  void sizeLine(int a, int b, int c, int admin = 0) {
    // The administration stylesheet ignores the font size choice. Every size() given without an
    // administration size is read only in rules that stylesheet leaves out, so the default of 0 is
    // never written.
    if (admin_) return px(out_, admin);
    // A choice of 0, 1 or 2 picks a, b or c. For example, «size13» with choice 1 writes
    // "font-size: 12px; ". Any other choice writes nothing, and the rule then has no font size.
    switch (s_.fontSize) {
      case 0: return px(out_, a);
      case 1: return px(out_, b);
      case 2: return px(out_, c);
      default: return;
    }
  }
  // The size is written through a callback, so it lands where the placeholder stands when the
  // template is printed. The callback captures this, so it must run while the writer exists.
  Printer::Callback size(int a, int b, int c, int admin = 0) {
    return [this, a, b, c, admin] { sizeLine(a, b, c, admin); };
  }

  // Rules 1 to 4: fixed sizes, except the project's under a template.
  Printer::Callback welcomeSize(int plain, int a, int b, int c, int shared) {
    // Picks the size by stylesheet: any stylesheet other than the project's takes the shared size;
    // the project's takes the font size choice under a page template and the plain size otherwise.
    return [this, plain, a, b, c, shared] {
      if (!project_) return px(out_, shared);
      if (s_.pageTemplate) return sizeLine(a, b, c);
      px(out_, plain);
    };
  }

  void writeBody() {
    out_.print({{"background",
                 [&] {
                   // With no background image set, the page background colour is used. With an
                   // image, it is written as a url, and no-repeat is added only when asked for.
                   if (s_.backgroundImage.empty()) {
                     out_.print("background-color: «pageBackground»;");
                     return;
                   }
                   out_.print({{"image", s_.backgroundImage}}, "background-image: url(«image»);");
                   if (s_.backgroundNoRepeat) out_.print("background-repeat: no-repeat;");
                 }}},
               R"(
      body
      {
      «background»
      «family»
      «size12»
      color: «pageFont»; 
      scrollbar-arrow-color: «menuHyperlink»; 
      scrollbar-3dlight-color: #004080;
      scrollbar-highlight-color: #FFFFFF;
      scrollbar-face-color: «menu»;
      scrollbar-shadow-color: #FFFFFF;
      scrollbar-darkshadow-color: «menu»;
      scrollbar-track-color: #C0C0C0;
      }
    )");
  }

  void writePagetext() {
    out_.print(R"(
      .pagetext 
      {  
      «family»
      «size»
      color: «pageFont»; 
      }
    )");
  }

  void writeTooltips() {
    out_.print(R"(
      a.tooltips
      {
      «family»
      «size14»
      «bold»
      color: «pageBackground»;
      text-decoration: none
      }
    )");
  }

  void writeTooltips2() {
    out_.print(R"(
      a.tooltips2
      {
      «family»
      «size»
      «bold»
      color: «detailText»;
      text-decoration: none
      }
    )");
  }

  void writeFieldname2() {
    out_.print(R"(
      .fieldname2 
      {  
      «family»
      «size»
      «bold»
      color: «detailText»;
      text-align: left
      }
    )");
  }

  // A link coloured (nearly) like its own background cannot be read: it is
  // written black or white, whichever stands out from the background.
  std::string readableOn(E text, E back) const {
    // Compares the brightness of the text and back colours, each weighted 299/587/114 per thousand
    // in integer arithmetic.
    const RgbTriple& t = s_.colours[text];
    const RgbTriple& b = s_.colours[back];
    auto luma = [](const RgbTriple& rgb) { return (299 * rgb.red + 587 * rgb.green + 114 * rgb.blue) / 1000; };
    const int difference = luma(t) - luma(b);
    // A text more than 48 brighter or darker than its background keeps its chosen colour. For
    // example, text (255,255,255) has a brightness of 255 and a back of (240,240,240) has 240; the
    // difference of 15 is too small, so the text is replaced.
    if (difference > 48 || difference < -48) return c(text);
    // The replacement is black on a background brighter than 127 and white otherwise; in the
    // example above, 240 gives "#000000".
    return luma(b) > 127 ? "#000000" : "#FFFFFF";
  }

  // The selector keeps its trailing blank as part of the written line. Only the administration
  // stylesheet fixes the header link's width, at 170px.
  void headerLink(const char* selector, E text, E back) {
    out_.print({{"selector", selector},
                {"colour", readableOn(text, back)},
                {"back", c(back)},
                {"width", [&] { if (admin_) out_.print("width: 170px;"); }}},
               R"(
      «selector»
      {
      «family»
      «size12»
      «bold»
      color: «colour»;
      background-color: «back»;
      text-decoration: none;
      border: 1px solid;
      border-color: Black;
      padding-left: 5px;
      padding-right: 20px;
      «width»
      }
    )");
  }

  // Writes the link rule, its hover rule and, outside the administration stylesheet, an underlined
  // rule with no hover. That last rule is printed from inside the outer print, so its «colour» is
  // this call's link colour.
  void dataLinks(const char* link, const char* hover, const char* noHover, E colour, E hoverText, E hoverBack) {
    out_.print({{"link", link},
                {"hover", hover},
                {"colour", c(colour)},
                {"hoverText", c(hoverText)},
                {"hoverBack", c(hoverBack)},
                {"noHover",
                 [&] {
                   if (admin_) return;
                   out_.print({{"selector", noHover}}, R"(
                     «selector»
                     {
                     «family»
                     «size»
                     «bold»
                     color: «colour»;
                     text-decoration: underline;
                     }
                   )");
                 }}},
               R"(
      «link»
      {
      «family»
      «size13»
      «bold»
      color: «colour»;
      text-decoration: none
      }
      «hover»
      {
      «family»
      «size13»
      «bold»
      color: «hoverText»;
      text-decoration: none; 
      background-color: «hoverBack»;
      }
      «noHover»
    )");
  }

  // The rules only the project's and the shared stylesheet have.
  void writePageRules() {
    // The .vfieldname size runs one pixel above the plain size for each choice: 11, 13 or 15px.
    out_.print({{"sizeV", size(11, 13, 15)},
                {"thumb1", [&] { thumb(".thumb1", E::datalink1Rgb, E::data1Rgb); }},
                {"thumb2", [&] { thumb(".thumb2", E::datalink2Rgb, E::data2Rgb); }}},
               R"(
      .vfieldname
      {
      «sizeV»
      «bold»
      }
      «thumb1»
      «thumb2»
      td
      {
          text-align: left;
      }
      .richtext img
      {
          max-width: 100%;
          height: auto;
      }
    )");
  }

  // A thumbnail cell is right-aligned and padded, in the text and background colours of its data
  // row.
  void thumb(const char* selector, E text, E back) {
    out_.print({{"selector", selector}, {"text", c(text)}, {"back", c(back)}}, R"(
      «selector»
      {
      text-align: right;
      padding-top: 2px;
      padding-right: 5px;
      padding-bottom: 2px;
      «family»
      «size»
      color: «text»;
      background-color: «back»;
      }
    )");
  }

  // s_ is held by reference: the settings must outlive the writer, which is why writeStylesheet
  // makes it a temporary for a single write.
  Printer& out_;
  Stylesheet which_;
  const StyleSettings& s_;
  bool admin_;
  bool project_;
};

// Makes a fresh writer for each stylesheet, so admin_ and project_ always match the stylesheet
// being written.
void writeStylesheet(Printer& out, Stylesheet which, const StyleSettings& settings) {
  StyleWriter(out, which, settings).write();
}

// The file comes from the run and is written through a printer with no variables of its own; it is
// closed once the whole stylesheet is written.
void writeStylesheet(RunContext& run, const std::string& fileName, Stylesheet which) {
  auto sink = run.create(fileName);
  Printer out(*sink, {});
  writeStylesheet(out, which, styleSettingsFrom(run.options()));
  sink->close();
}

}  // namespace

// A page template counts as present whenever its name is not empty; the colours, font size choice,
// menu and background settings are copied from the layout as they stand.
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

// Writes the same stylesheet into memory and returns its lines instead of creating a file.
std::vector<std::string> stylesheetLines(Stylesheet which, const StyleSettings& settings) {
  StringLineSink sink;
  Printer out(sink, {});
  writeStylesheet(out, which, settings);
  return sink.lines();
}

// The project's stylesheet is named after the page base name; the shared and administration
// stylesheets below use fixed names.
void writeProjectStyles(RunContext& run) {
  writeStylesheet(run, run.pageBaseName() + "_styles.css", Stylesheet::Project);
}

void writeGlobalStyles(RunContext& run) { writeStylesheet(run, "styles.css", Stylesheet::Global); }

void writeAdminStyles(RunContext& run) { writeStylesheet(run, std::string(fixed_pages::kAdminStyles), Stylesheet::Admin); }

}  // namespace kelo
