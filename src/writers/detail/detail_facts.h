#pragma once

// What the detail page's generators share, worked out once per page: the
// detail fields with what each needs (label, date formatting, yes/no,
// currency, rich text, hyperlink), the relation fields that need their own
// variable, the picture settings and the paging. A field's facts and its
// kind's answers are its generator's; whether a field is a rich-text memo
// and whether it is a ticked currency field (read from the Fields page's
// check list itself, as this page always has) are added here.

#include <optional>
#include <string>
#include <vector>

#include "generate/run_options.h"
#include "writers/common/default_search.h"
#include "writers/common/field_facts.h"
#include "writers/fields/field_generator_table.h"
#include "writers/fields/field_ref.h"
#include "generate/page_names.h"
#include "generate/printer.h"
#include "generate/records_per_page.h"

namespace kelo {

class RunContext;

// A detail field: its generator (the field's facts and its kind's
// answers) and how this page shows it.
struct DetailField : FieldRef {
  explicit DetailField(const FieldGenerator& generator) : FieldRef(generator) {}

  // A ticked currency field (formatted by the script).
  bool currency = false;
  // Shown as the page's hyperlink.
  bool hyperlink = false;
  // The "loginID" column: never shown, but it keeps its place in the
  // two-column pairing.
  bool hidden = false;
  // Shown by the display text of its look-up: the place of that look-up in
  // the page's list of look-ups.
  std::optional<std::size_t> lookup;
};

// A shown field with a drop-down entry: the page shows the display field
// of the linked row in place of the stored value (the field's first entry
// decides, as a value has one text).
struct DetailLookup : FieldRef {
  explicit DetailLookup(const FieldGenerator& generator) : FieldRef(generator) {}

  const LookupEntry& entry() const { return facts().lookups.front(); }
};

struct DetailFacts {
  // Every detail field, in list order.
  std::vector<DetailField> fields;
  // The look-ups of the shown fields, in the order of the fields.
  std::vector<DetailLookup> lookups;
  // The ticked currency fields that are detail fields, each once, in the
  // check list's order.
  std::vector<DbName> currencyFields;
  // The relational fields that are not detail fields, each once, in the
  // order of their first relation.
  std::vector<DbName> relationLocals;
  // The related tables, in the Relations page's order.
  std::vector<RelatedTable> relations;
  // The picture field, empty for none, and the extension its file names
  // get ("" when none is appended).
  DbName pictureField;
  std::string pictureExt;
  // The page's names: the variable of every column it reads and the
  // picture's address (pictureVariable).
  PageNames names = PageNames::sharedPages(ScriptLanguage::Php);
  std::string pictureVar;
  // The fields' generators, named by the page's names once they are made;
  // the fields and look-ups above hold theirs.
  FieldGeneratorTable generators;
  // Records per results page; none when paging is off or the setting is not
  // a positive whole number.
  std::optional<int> perPage;
  // The stored search a visitor without one gets, as the results page
  // starts it: the advanced conditions and the default order.
  DefaultSearch search;
  // Two-column detail layout.
  bool twoColumns = false;
  // The picture stands in a column beside the fields; a picture field that
  // is not beside them is written below the page.
  bool pictureBeside = false;
  // The picture opens in a window of its own when clicked.
  bool picturePopup = false;
  // The picture's width and height as the designer typed them (free
  // text), empty when not forced.
  std::string pictureWidth;
  std::string pictureHeight;
  // The hyperlink: opened in a new window, as an e-mail address, below a
  // base address, shown with a text of its own (empty: the value).
  bool hyperlinkNewWindow = false;
  bool hyperlinkMail = false;
  std::string hyperlinkBase;
  std::string hyperlinkText;
  // The EDIT button leads to the edit page (not a detail-only project).
  bool editButton = false;
  // The relations: as links (else in frames), the frames' size and
  // scrolling attributes and the links' target attribute (or empty).
  bool relationLinks = false;
  bool relationFrames = false;
  std::string frameAttributes;
  std::string linkTarget;

  // PHP: the MySQL pattern that formats stored dates in the project's form
  // (empty for a form the pages do not know).
  std::string datePattern;

  // A field the query selects in a form of its own: a date in the
  // project's format, or the note that stands for bytes.
  bool selectsBeyondStored() const;
};

DetailFacts detailFacts(const RunContext& run);

// The picture's width and height attributes (" width=\"…\" height=\"…\""),
// each value written as HTML text, so no typed quote can end it and add an
// attribute of its own; empty when neither is forced.
std::string pictureSizeAttributes(const DetailFacts& facts);

// The script variable (without PHP's "$") that holds the picture's file
// name: "img_" and the picture field's variable (PageNames::pictureVariable).
std::string pictureVariable(const DetailFacts& facts);

// The script variable that holds a look-up's display text.
std::string lookupVariable(const RunContext& run, std::size_t lookup);

// How a field's value is written into the page: HTML-encoded, or as it is
// for a rich-text memo field; a look-up field's display text, encoded.
std::string fieldValueCode(Printer& out, const RunContext& run, const DetailFacts& facts, const DetailField& field);

}  // namespace kelo
