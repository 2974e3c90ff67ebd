// The options of an ASP drop-down, written from the rows of its options
// query (aspLookupOptionsQuery: column 0 the value, column 1 the text), for
// the search form, the add form and the edit form.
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
    // The edit form: none (its first option, written before the list, is
    // the record's own); an option of no value is left out where the
    // record's value (recordValue) is empty too, as that first option is
    // the empty choice then.
    None,
  };
  // The field's posted name: the page's variables of the list are named
  // after it (keloList_NAME, ...).
  std::string name;
  // The recordset holding the options' rows, open on a static cursor
  // (adOpenStatic: RecordCount counts them, MoveFirst reads them again).
  std::string recordset;
  // Whether the option's text is its value (aspLookupTextIsValue): written
  // once encoded where the options are written one at a time.
  bool textIsValue = false;
  Chosen chosen = Chosen::Searched;
  // The VBScript expression of the value sent back (Chosen::SentBack) or
  // of the record's value (Chosen::None).
  std::string sentBack;
  std::string recordValue;
  // The add and edit forms note that the list had rows (NoResults = False).
  bool notesRows = false;
};

// The lines (VBScript, inside a script block) that write the options and
// close the recordset.
void writeAspOptionList(Printer& out, const AspOptionList& list);

}  // namespace kelo
