// The options of an ASP drop-down, written from the rows of its options
// query (aspLookupOptionsQuery: column 0 the value, column 1 the text), for
// the search form and the add form.
#pragma once

#include <string>

namespace kelo {

class Printer;

struct AspOptionList {
  // Which option the form shows chosen.
  enum class Chosen {
    // The search form: the value a refused search came back with
    // (keloTyped, as typed), HTML-encoded; none when it is empty.
    Searched,
    // The add form: the HTML-encoded value the form was sent back with
    // (sentBack), an empty one choosing an option of no value as well.
    SentBack,
  };
  // The field's posted name: the page's variables of the list are named
  // after it (keloRows_NAME, ...).
  std::string name;
  // The open recordset holding the options' rows.
  std::string recordset;
  // Whether the option's text is its value (aspLookupTextIsValue): written
  // once encoded.
  bool textIsValue = false;
  Chosen chosen = Chosen::Searched;
  // The VBScript expression of the value sent back (Chosen::SentBack).
  std::string sentBack;
  // The add form notes that the list had rows (NoResults = False).
  bool notesRows = false;
};

// The lines (VBScript, inside a script block) that write the options and
// close the recordset.
void writeAspOptionList(Printer& out, const AspOptionList& list);

}  // namespace kelo
