// The field rows of the record forms (edit and add), in one column or two.
// The layout is worked out first as a list of steps (separator row, row
// start, pad cell, half or full cell, label, input slot, cell and row ends),
// then written; the two forms differ only in which fields are shown, which
// have no row and what the slot holds.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/common/tooltip_style.h"
#include "writers/fields/field_generator_table.h"

namespace kelo {

// What the layout needs to know of one field of the form's field list.
struct LayoutField {
  // False: the field is left out entirely (the auto-numbered key).
  bool inForm = true;
  // True: no row, no label, no cell, only the input slot (the edit form's
  // "loginID" field).
  bool rowless = false;
  // True: the field takes a whole row in two columns (a rich-text memo).
  bool fullRow = false;
};

enum class LayoutStep {
  Separator,
  RowStart,
  Pad,
  Half,
  Full,
  EmptyHalf,
  // Two columns: the label line and the date hint.
  Label,
  // One column: the label column, the pad column and the value cell's start.
  LabelColumn,
  Slot,
  CellEnd,
  RowEnd,
  LateRowEnd,
};

struct LayoutOp {
  LayoutStep step;
  // The field's position in the list (label and slot steps).
  std::size_t field = 0;
  bool operator==(const LayoutOp& other) const { return step == other.step && field == other.field; }
};

// The steps of the field rows. In two columns a field's side follows its
// position in the list (even: left, odd: right), not the number of fields
// shown; rows left open or opened without a row start are kept as the forms
// have always had them, since browsers close them.
std::vector<LayoutOp> twoColumnLayout(const std::vector<LayoutField>& fields);
std::vector<LayoutOp> oneColumnLayout(const std::vector<LayoutField>& fields);

// The label of a field row.
struct FormLabel {
  // The label as HTML (labelHtml).
  std::string html;
  // Position of the field's tooltip text, none for no "[?]" link.
  std::optional<std::size_t> tooltip;
  // The kind's hint under a two-column label (a date's order), or empty.
  std::string hint;
};

// The label, tooltip and hint of a field on the add and edit forms, for
// the run's date format.
FormLabel formLabelOf(const FieldGenerator& field, const std::string& dateFormat);

struct FormRowsText {
  // Separator rows between rows (not on raw pages).
  bool separators = true;
  // The tooltip style preset: "2", "12", "1" or "3".
  std::string tipStyle = "2";
};

// Writes the steps; the slot callback writes the input of field i.
void writeFormRows(Printer& out, const std::vector<LayoutOp>& ops, const std::vector<FormLabel>& labels,
                   const FormRowsText& text, const std::function<void(std::size_t)>& slot);

// The run's separators and tooltip style.
FormRowsText formRowsText(const RunOptions& options);

// The form's table up to the first field row: its tag (tableTag), the
// title strip and the start of the rows' own table; divBlank follows the
// centring tag before it.
void writeFormRowsStart(Printer& out, std::string_view tableTag, std::string_view title, std::string_view divBlank);
// After the last field row: the empty strip and the start of the cell that
// holds the hidden inputs and the submit button.
void writeFormRowsEnd(Printer& out);
// The submit button called name, then the close of the form's table and of
// the form.
void writeFormSubmit(Printer& out, std::string_view name, std::string_view label);


}  // namespace kelo
