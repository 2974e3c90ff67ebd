/*
 * Builds one fixed rich-text allow list and prints it as code in one of three languages: PHP
 * functions, VBScript functions or a JavaScript object. The constexpr arrays below hold the
 * elements, their own attributes, the common attributes and sixteen named lists of words, and
 * richTextRules() gathers them into one RichTextRules of spans. writeRichTextRules picks writePhp,
 * writeAsp or writeJs. Each of these walks namedLists() for the same lists in the same order and
 * uses wrapped() to break long lists into lines. Each Printer indent lasts only while the object
 * returned by withIndent is alive, so the scopes below set how deeply each printed line sits.
 */
#include "writers/scripts/rich_text_rules.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "generate/printer.h"

namespace kelo {
namespace {

using V = RichTextValue;

// Used by elements with no attributes of their own; attributePairs turns it into "", so PHP prints
// array() and JavaScript prints {}.
constexpr std::array<RichTextAttribute, 0> kNone{};
constexpr std::array<RichTextAttribute, 1> kLink{{{"href", V::Address}}};
constexpr std::array<RichTextAttribute, 4> kRule{{{"size", V::Number}, {"width", V::Number}, {"noshade", V::Flag},
                                                   {"color", V::Colour}}};
constexpr std::array<RichTextAttribute, 3> kFont{{{"color", V::Colour}, {"face", V::Words}, {"size", V::Number}}};
constexpr std::array<RichTextAttribute, 1> kBullets{{{"type", V::Words}}};
constexpr std::array<RichTextAttribute, 2> kNumbers{{{"type", V::Words}, {"start", V::Number}}};
constexpr std::array<RichTextAttribute, 7> kPicture{{{"src", V::Picture}, {"alt", V::Text}, {"width", V::Number},
                                                      {"height", V::Number}, {"border", V::Number},
                                                      {"hspace", V::Number}, {"vspace", V::Number}}};
constexpr std::array<RichTextAttribute, 5> kTable{{{"border", V::Number}, {"cellspacing", V::Number},
                                                    {"cellpadding", V::Number}, {"width", V::Number},
                                                    {"bgcolor", V::Colour}}};
constexpr std::array<RichTextAttribute, 2> kRow{{{"valign", V::Align}, {"bgcolor", V::Colour}}};
constexpr std::array<RichTextAttribute, 7> kCell{{{"colspan", V::Number}, {"rowspan", V::Number}, {"width", V::Number},
                                                   {"height", V::Number}, {"valign", V::Align},
                                                   {"bgcolor", V::Colour}, {"nowrap", V::Flag}}};

// Forty-three elements, written out in this order by every language. ASP's "kept" list and its
// Case labels also follow this order.
constexpr std::array<RichTextElement, 43> kElements{{
    {"a", kLink},      {"b", kNone},      {"strong", kNone},  {"i", kNone},          {"em", kNone},
    {"u", kNone},      {"s", kNone},      {"strike", kNone},  {"sub", kNone},        {"sup", kNone},
    {"small", kNone},  {"big", kNone},    {"p", kNone},       {"div", kNone},        {"span", kNone},
    {"br", kNone},     {"center", kNone}, {"pre", kNone},     {"blockquote", kNone}, {"code", kNone},
    {"hr", kRule},     {"font", kFont},   {"h1", kNone},      {"h2", kNone},         {"h3", kNone},
    {"h4", kNone},     {"h5", kNone},     {"h6", kNone},      {"ul", kBullets},      {"ol", kNumbers},
    {"li", kNone},     {"dl", kNone},     {"dt", kNone},      {"dd", kNone},         {"img", kPicture},
    {"table", kTable}, {"caption", kNone}, {"thead", kNone},  {"tbody", kNone},      {"tfoot", kNone},
    {"tr", kRow},      {"td", kCell},     {"th", kCell},
}};

// "dir" is checked as Align, which works because kAlignWords also holds "ltr" and "rtl".
constexpr std::array<RichTextAttribute, 5> kCommon{
    {{"align", V::Align}, {"style", V::Style}, {"class", V::Classes}, {"title", V::Text}, {"dir", V::Align}}};

// The sixteen dropped elements. "style" here is an element name and does not clash with the
// "style" attribute in kCommon, because the two sit in separate lists.
constexpr std::array<std::string_view, 16> kDropped{"script",   "style",   "iframe",   "frameset", "object",   "applet",
                                                    "noscript", "noembed", "noframes", "template", "textarea", "title",
                                                    "xmp",      "plaintext", "select", "head"};
constexpr std::array<std::string_view, 3> kVoids{"br", "hr", "img"};
constexpr std::array<std::string_view, 7> kTableParts{"caption", "thead", "tbody", "tfoot", "tr", "td", "th"};
constexpr std::array<std::string_view, 5> kInTable{"table", "thead", "tbody", "tfoot", "tr"};
constexpr std::array<std::string_view, 4> kBounds{"table", "caption", "td", "th"};
constexpr std::array<std::string_view, 19> kClosesParagraph{"p",  "div", "center", "pre",   "blockquote", "h1", "h2",
                                                            "h3", "h4",  "h5",     "h6",    "ul",         "ol", "dl",
                                                            "hr", "table", "li",   "dd",    "dt"};
constexpr std::array<std::string_view, 20> kListStops{"blockquote", "center", "dl",    "h1",    "h2",    "h3",    "h4",
                                                      "h5",         "h6",     "ol",    "pre",   "ul",    "table", "caption",
                                                      "thead",      "tbody",  "tfoot", "tr",    "td",    "th"};
constexpr std::array<std::string_view, 6> kHeadings{"h1", "h2", "h3", "h4", "h5", "h6"};
// An empty list of classes. PHP writes 'classes' => array(), JavaScript writes "classes": {} and
// ASP writes KeloCleanSet = " ", so no class name is ever found in it.
constexpr std::span<const std::string_view> kClasses{};
constexpr std::array<std::string_view, 13> kAlignWords{"left",     "right",    "center",   "justify", "top",
                                                       "middle",   "bottom",   "baseline", "absmiddle", "texttop",
                                                       "absbottom", "ltr",     "rtl"};
constexpr std::array<std::string_view, 34> kStyleProperties{
    "color",          "background-color", "font-family",   "font-size",       "font-style",     "font-weight",
    "font-variant",   "text-align",       "text-decoration", "text-indent",   "text-transform", "line-height",
    "letter-spacing", "vertical-align",   "white-space",   "direction",       "list-style-type", "width",
    "height",         "margin",           "margin-left",   "margin-right",    "margin-top",     "margin-bottom",
    "padding",        "padding-left",     "padding-right", "padding-top",     "padding-bottom", "border",
    "border-width",   "border-style",     "border-color",  "border-collapse"};
// Negative margins, indents and spacing move text over what stands around
// the field; a raised or lowered box does the same with a length.
constexpr std::array<std::string_view, 7> kStyleNoNegative{"margin",      "margin-left",  "margin-right",
                                                           "margin-top",  "margin-bottom", "text-indent",
                                                           "letter-spacing"};
constexpr std::array<std::string_view, 1> kStyleWordsOnly{"vertical-align"};
constexpr std::array<std::string_view, 4> kStyleFunctions{"rgb", "rgba", "hsl", "hsla"};
constexpr std::array<std::string_view, 3> kLinkSchemes{"http", "https", "mailto"};
constexpr std::array<std::string_view, 2> kPictureSchemes{"http", "https"};

// A list's items joined into lines of about width characters, each item
// framed as given.
std::vector<std::string> wrapped(std::span<const std::string_view> items, std::string_view before,
                                 std::string_view after, std::string_view between, std::size_t width) {
  // Each item becomes before + item + after, plus the separator unless it is the last. For
  // example, the items a and b with "'", "' => true", ", " give "'a' => true, 'b' => true". No
  // items give no lines.
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string item(before);
    item.append(items[i]).append(after);
    if (i + 1 < items.size()) item.append(between);
    // A new line starts only when the current line is not empty, so one item longer than width
    // still stands alone on its own line. Stripping trailing blanks leaves ", " as "," at a break.
    if (!line.empty() && line.size() + item.size() > width) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
      line.clear();
    }
    line.append(item);
  }
  // The last item carries no separator, so the final line ends cleanly.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The named lists every language writes as sets.
struct NamedList {
  // The name each language prints for the list.
  std::string_view which;
  // A view of one of the static arrays above, so it stays valid after namedLists returns.
  std::span<const std::string_view> items;
};

// Every writer uses this order. The lists named in the comments printed by writePhpSets and
// writeAspSets must keep matching these names.
std::vector<NamedList> namedLists(const RichTextRules& rules) {
  return {{"dropped", rules.dropped},           {"void", rules.voids},
          {"table", rules.tableParts},          {"in-table", rules.inTable},
          {"bounds", rules.bounds},             {"closes-p", rules.closesParagraph},
          {"list-stops", rules.listStops},      {"headings", rules.headings},
          {"classes", rules.classes},           {"align", rules.alignWords},
          {"style", rules.styleProperties},     {"no-negative", rules.styleNoNegative},
          {"words-only", rules.styleWordsOnly}, {"functions", rules.styleFunctions},
          {"link", rules.linkSchemes},          {"picture", rules.pictureSchemes}};
}

// Joins the pairs with ", ", each key and rule name wrapped in open and close. For example, kLink
// with "'", " => ", "'" gives "'href' => 'address'". An empty span gives "".
std::string attributePairs(std::span<const RichTextAttribute> attributes, std::string_view open,
                           std::string_view arrow, std::string_view close) {
  std::string text;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (i > 0) text.append(", ");
    text.append(open).append(attributes[i].key).append(close).append(arrow);
    text.append(open).append(richTextValueName(attributes[i].rule)).append(close);
  }
  return text;
}

// PHP: the header and kelo_clean_elements(), each element with its own
// attributes.
void writePhpElements(Printer& out, const RichTextRules& rules) {
  // The PHP function builds the array once in a static and returns that same array on later calls.
  out.print(R"(
    // The allow list. The program writes it from its one list of rich-text
    // rules, which the ASP cleaner and the editor's script carry as well.

    // Element => its own attributes and how each value is checked.
    function kelo_clean_elements()
    {
        static $elements = null;
        if ($elements === null) {
            $elements = array(
  )");
  {
    // Indent 12 puts the entries inside the printed array( at the depth of the function body.
    const auto indent = out.withIndent(12);
    for (const auto& element : rules.elements) {
      // Every entry ends with a comma, the last one too, which a PHP array literal accepts.
      out.print({{"name", element.tag}, {"attributes", attributePairs(element.attributes, "'", " => ", "'")}},
                "'«name»' => array(«attributes»),");
    }
  }
  out.print(R"(
            );
        }
        return $elements;
    }
  )");
}

// PHP: kelo_clean_common_attributes().
void writePhpCommonAttributes(Printer& out, const RichTextRules& rules) {
  // The common attributes are printed on one line, with no wrapping.
  out.print({{"common", attributePairs(rules.common, "'", " => ", "'")}}, R"(
    // Attributes every kept element may carry.
    function kelo_clean_common_attributes()
    {
        return array(«common»);
    }
  )");
}

// PHP: kelo_clean_set(), the named lists.
void writePhpSets(Printer& out, const RichTextRules& rules) {
  out.print(R"(
    // A named list as a set (name => true): dropped (elements that go with
    // everything inside them), void (elements that never hold anything),
    // table (parts kept only inside a table the value opened), in-table,
    // bounds, closes-p, list-stops and headings (how a browser builds the
    // tree), classes (the only classes kept), align,
    // style (properties kept), no-negative and words-only (properties whose
    // values are held to more), functions (of a style value), link and
    // picture (address schemes).
    function kelo_clean_set($which)
    {
        static $sets = null;
        if ($sets === null) {
            $sets = array(
  )");
  // The indent is made inside the loop, so each list's name line and its closing "')," both sit at
  // depth 12.
  for (const auto& list : namedLists(rules)) {
    const auto indent = out.withIndent(12);
    out.print({{"name", list.which}}, "'«name»' => array(");
    {
      const auto inner = out.withIndent(4);
      // Each name becomes a key with the value true. Width 96 counts from the indented start of
      // the items.
      for (const auto& line : wrapped(list.items, "'", "' => true", ", ", 96)) out.print({{"items", line}}, "«items»");
    }
    out.print("),");
  }
  out.print(R"(
            );
        }
        return $sets[$which];
    }
  )");
}

// Prints the three PHP functions in order, with blank lines between them.
void writePhp(Printer& out, const RichTextRules& rules) {
  writePhpElements(out, rules);
  out.line("");
  writePhpCommonAttributes(out, rules);
  out.line("");
  writePhpSets(out, rules);
}

// ASP: the header and KeloCleanSet(), the kept elements and the named
// lists, each as one text of names framed by blanks.
void writeAspSets(Printer& out, const RichTextRules& rules) {
  // VBScript has no set type, so each list is returned as one string that KeloCleanIn searches.
  out.print(R"(
    ' The allow list. The program writes it from its one list of rich-text
    ' rules, which the PHP cleaner and the editor's script carry as well.

    ' A named list, each name framed by blanks: kept (elements), dropped
    ' (elements that go with everything inside them), void (elements that
    ' never hold anything), table (parts kept only inside a table the value
    ' opened), in-table, bounds, closes-p, list-stops and headings (how a
    ' browser builds the tree), classes (the only classes kept), align,
    ' style (properties kept), no-negative and words-only
    ' (properties whose values are held to more), functions (of a style
    ' value), link and picture (address schemes).
    Function KeloCleanSet(ByVal which)
        Select Case which
  )");
  // The tags are taken from kElements in order and put first as the "kept" list, which
  // KeloCleanRule checks before anything else.
  std::vector<std::string_view> kept;
  for (const auto& element : rules.elements) kept.push_back(element.tag);
  std::vector<NamedList> lists = namedLists(rules);
  lists.insert(lists.begin(), NamedList{"kept", kept});
  for (const auto& list : lists) {
    const auto indent = out.withIndent(8);
    out.print({{"name", list.which}}, "Case \"«name»\"");
    // This indent lives to the end of the iteration, so the Case body sits four deeper than its
    // Case.
    const auto inner = out.withIndent(4);
    // Items are joined by single blanks, with no framing. A line that breaks loses its trailing
    // blank in wrapped(), and the " \" & _" end puts that blank back.
    const auto lines = wrapped(list.items, "", "", " ", 88);
    // An empty list still returns " ", so looking up " name " finds nothing.
    if (lines.empty()) out.print("KeloCleanSet = \" \"");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool first = i == 0;
      const bool last = i + 1 == lines.size();
      // Worked example with lines "a b" and "c": the output is KeloCleanSet = " a b " & _ then "c
      // ". Joined, this gives " a b c ", with exactly one blank on each side of every name.
      out.print({{"start", first ? "KeloCleanSet = \" " : "\""},
                 {"items", lines[i]},
                 {"end", last ? " \"" : " \" & _"}},
                "«start»«items»«end»");
    }
  }
  out.print(R"(
        End Select
    End Function
  )");
}

// ASP: KeloCleanIn().
void writeAspIn(Printer& out) {
  // A name that is empty or holds a blank is refused first. Otherwise "a b" would match inside " a
  // b c " even though it names no single entry.
  out.print(R"(
    ' True when name is in the named list.
    Function KeloCleanIn(ByVal which, ByVal name)
        KeloCleanIn = False
        If name = "" Or InStr(name, " ") > 0 Then Exit Function
        KeloCleanIn = InStr(KeloCleanSet(which), " " & name & " ") > 0
    End Function
  )");
}

// The Case of KeloCleanRule() for each way a value is checked: every
// element.attribute checked that way.
void writeAspRuleCases(Printer& out, const RichTextRules& rules) {
  // Goes through the ten rules in enum order and prints one Case for each rule that some element's
  // own attribute uses.
  for (const auto value :
       {V::Address, V::Picture, V::Number, V::Colour, V::Align, V::Words, V::Text, V::Flag, V::Style, V::Classes}) {
    std::vector<std::string> pairs;
    for (const auto& element : rules.elements)
      for (const auto& attribute : element.attributes)
        if (attribute.rule == value) pairs.push_back(std::string(element.tag) + "." + std::string(attribute.key));
    // Style and Classes appear only in kCommon, so they get no element Case and are skipped here.
    if (pairs.empty()) continue;
    const auto indent = out.withIndent(8);
    // These views point into pairs, which lives until the end of this iteration, so they outlast
    // their use in wrapped().
    std::vector<std::string_view> views(pairs.begin(), pairs.end());
    const auto lines = wrapped(views, "\"", "\"", ", ", 84);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool first = i == 0;
      const bool last = i + 1 == lines.size();
      // A continuation line starts with five blanks to line up under "Case ", and " _" continues
      // the VBScript line.
      out.print({{"start", first ? "Case " : "     "}, {"items", lines[i]}, {"end", last ? "" : " _"}},
                "«start»«items»«end»");
    }
    const auto inner = out.withIndent(4);
    out.print({{"rule", richTextValueName(value)}}, "KeloCleanRule = \"«rule»\"");
    // Exit Function stops the common Select Case from being reached, so an element's own rule wins
    // over a common one.
    out.print("Exit Function");
  }
}

// ASP: KeloCleanRule(), an element's own attributes before the common ones.
void writeAspRule(Printer& out, const RichTextRules& rules) {
  out.print(R"(
    ' How the value of an element's attribute is checked; "" when the
    ' attribute goes. An element's own attributes come before the common ones.
    Function KeloCleanRule(ByVal element, ByVal attribute)
        KeloCleanRule = ""
        If Not KeloCleanIn("kept", element) Then Exit Function
        Select Case element & "." & attribute
  )");
  writeAspRuleCases(out, rules);
  out.print(R"(
        End Select
        Select Case attribute
  )");
  // Each common attribute gets a one-line Case, using ":" to separate the statements.
  for (const auto& attribute : rules.common) {
    const auto indent = out.withIndent(8);
    out.print({{"name", attribute.key}, {"rule", richTextValueName(attribute.rule)}},
              "Case \"«name»\": KeloCleanRule = \"«rule»\"");
  }
  out.print(R"(
        End Select
    End Function
  )");
}

// KeloCleanRule calls KeloCleanIn, and KeloCleanIn calls KeloCleanSet, so the three are printed in
// that order of use.
void writeAsp(Printer& out, const RichTextRules& rules) {
  writeAspSets(out, rules);
  out.line("");
  writeAspIn(out);
  out.line("");
  writeAspRule(out, rules);
}

void writeJs(Printer& out, const RichTextRules& rules) {
  out.print(R"(
    // The allow list. The program writes it from its one list of rich-text
    // rules, which the site's cleaners (kelo_clean.php, kelo_clean.asp) carry
    // as well: elements with their own attributes and how each value is
    // checked, the attributes every kept element may carry, and named sets.
    var editor_rules = {
      elements: {
  )");
  // The comma is printed after every element except the last.
  for (std::size_t i = 0; i < rules.elements.size(); ++i) {
    const auto indent = out.withIndent(4);
    const auto& element = rules.elements[i];
    out.print({{"name", element.tag},
               {"attributes", attributePairs(element.attributes, "\"", ": ", "\"")},
               {"comma", i + 1 < rules.elements.size() ? "," : ""}},
              "\"«name»\": {«attributes»}«comma»");
  }
  // The element object is closed, then the common attributes are printed on one line, then the
  // sets object is opened.
  out.print({{"common", attributePairs(rules.common, "\"", ": ", "\"")}}, R"(
      },
      common: {«common»},
      sets: {
  )");
  // There is no "kept" list here, because the keys of the elements object already serve that
  // purpose.
  const auto lists = namedLists(rules);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const auto indent = out.withIndent(4);
    out.print({{"name", lists[i].which}}, "\"«name»\": {");
    {
      const auto inner = out.withIndent(2);
      // Each name becomes a key with the value 1, wrapped at 96.
      for (const auto& line : wrapped(lists[i].items, "\"", "\": 1", ", ", 96)) out.print({{"items", line}}, "«items»");
    }
    out.print({{"comma", i + 1 < lists.size() ? "," : ""}}, "}«comma»");
  }
  out.print(R"(
      }
    };
  )");
}

}  // namespace

// All three outputs print these names, so a cleaner compares its rule against the same words in
// every language.
std::string_view richTextValueName(RichTextValue rule) {
  switch (rule) {
    case V::Address: return "address";
    case V::Picture: return "picture";
    case V::Number: return "number";
    case V::Colour: return "colour";
    case V::Align: return "align";
    case V::Words: return "words";
    case V::Text: return "text";
    case V::Flag: return "flag";
    case V::Style: return "style";
    case V::Classes: return "classes";
  }
  // Reached only for a value that is none of the ten enumerators, such as one produced by a cast.
  throw std::logic_error("unknown rich-text value rule");
}

// Built on the first call. The spans view the namespace-scope constexpr arrays, which have static
// storage.
const RichTextRules& richTextRules() {
  // The eighteen spans are filled by position, so they must stay in the same order as the fields
  // declared in RichTextRules.
  static const RichTextRules rules{kElements,        kCommon,    kDropped,    kVoids,         kTableParts,
                                   kInTable,         kBounds,    kClosesParagraph, kListStops, kHeadings,
                                   kClasses,         kAlignWords, kStyleProperties, kStyleNoNegative,
                                   kStyleWordsOnly,  kStyleFunctions, kLinkSchemes, kPictureSchemes};
  return rules;
}

void writeRichTextRules(Printer& out, RichTextLanguage language) {
  // A language with no case here prints nothing.
  switch (language) {
    case RichTextLanguage::Php: writePhp(out, richTextRules()); return;
    case RichTextLanguage::Asp: writeAsp(out, richTextRules()); return;
    case RichTextLanguage::JavaScript: writeJs(out, richTextRules()); return;
  }
}

}  // namespace kelo
