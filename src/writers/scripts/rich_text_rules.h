#pragma once

#include <span>
#include <string_view>

namespace kelo {

class Printer;

// The one allow list of rich text: what the site's cleaners (kelo_clean.php,
// kelo_clean.asp) keep when they store and show a rich-text value, and what
// the editor's script (htmlarea/editor_clean.js) keeps of pasted or typed-in
// markup. The run writes these lists into each of the three files, so the
// browser and both servers always agree on them.

// How the value of a kept attribute is checked (the names the cleaners use).
enum class RichTextValue { Address, Picture, Number, Colour, Align, Words, Text, Flag, Style, Classes };
std::string_view richTextValueName(RichTextValue rule);

struct RichTextAttribute {
  std::string_view key;
  RichTextValue rule;
};

struct RichTextElement {
  std::string_view tag;
  std::span<const RichTextAttribute> attributes;  // its own, besides the common ones
};

struct RichTextRules {
  std::span<const RichTextElement> elements;         // kept, in the editor's order
  std::span<const RichTextAttribute> common;          // any kept element may carry these
  std::span<const std::string_view> dropped;          // go with everything inside them
  std::span<const std::string_view> voids;            // never hold anything
  std::span<const std::string_view> tableParts;       // kept only inside a table the value opened
  // How a browser's parser builds the tree, for the elements kept: where
  // only table parts may stand, what closes a cell's or caption's content,
  // what closes an open paragraph, what ends the search for an open list
  // item, and the headings.
  std::span<const std::string_view> inTable;
  std::span<const std::string_view> bounds;
  std::span<const std::string_view> closesParagraph;
  std::span<const std::string_view> listStops;
  std::span<const std::string_view> headings;
  // The only classes a class attribute keeps: those the editor's own
  // controls make (none with its shipped toolbar). Never a class of the
  // site's stylesheets or of the editor's own chrome.
  std::span<const std::string_view> classes;
  std::span<const std::string_view> alignWords;       // the values of an "align" attribute
  std::span<const std::string_view> styleProperties;  // kept in a style attribute
  std::span<const std::string_view> styleNoNegative;  // a value holding "-" goes: nothing moves out of its box
  std::span<const std::string_view> styleWordsOnly;   // keywords only, no length
  std::span<const std::string_view> styleFunctions;   // the only functions a style value may call
  std::span<const std::string_view> linkSchemes;      // of a link's address (else relative)
  std::span<const std::string_view> pictureSchemes;   // of a picture's address
};

const RichTextRules& richTextRules();

// The language a carried file is written in, by its name's ending.
enum class RichTextLanguage { Php, Asp, JavaScript };

// The comment line a carried file holds where the run writes the lists.
inline constexpr std::string_view kRichTextRulesMarker = "kelo:rich-text-rules";

// Writes the lists as code of the language: PHP and VBScript functions the
// cleaners call, a JavaScript object (editor_rules) for the editor.
void writeRichTextRules(Printer& out, RichTextLanguage language);

}  // namespace kelo
