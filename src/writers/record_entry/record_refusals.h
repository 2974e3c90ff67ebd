// Why the add or update page stored nothing, in the visitor's words, and
// the way back to the form with what the visitor typed. The checks made
// before any SQL (record_values.h) give their reasons first; a statement the
// database refuses is explained by its error number, never by its text,
// which may show table and column names or values.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;

// The heading above the reasons a record was not stored or deleted, on the
// update and the delete page of both languages.
inline constexpr std::string_view kRefusalHeading = "<p><div class='pagetext' align='center'><b>ERROR:</b></div>";

// PHP, where the statement failed or did not run: when no check gave a
// reason, $keloRefused gets one: an expired form (no change token), a
// record that is gone (update), or the database's refusal by its error
// number: a text too long for its column (each text over its limit named,
// by keloUnfit), a value already taken (the columns of the unique index
// the error names, found among the table's unique indexes in the
// catalogue, by their labels), a value whose parent record does not exist
// (the page's columns in the failed foreign key's column list), a view
// the database does not let change, an empty required field, a text
// with characters its column cannot store, a number out of its column's
// range, a date the column does not take; anything else a plain "could not
// be stored". The database's text is only searched, never shown.
// ran: a PHP condition true when the statement was sent to the database.
void writePhpRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts, const std::string& ran);

// ASP, after a statement failed or did not run: the same reasons in
// keloRefused (a line each), the database's error number taken from
// keloNative (the driver's native number; read on MySQL only, where it is
// MySQL's own). notFound: a VBScript condition true when the record to
// change is gone (empty for an insert).
void writeAspRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts,
                            const std::string& notFound);

// ASP error view lines: the reasons, HTML-encoded, then a button that posts
// every value the visitor sent back to the form (formPage, a VBScript
// expression), which shows them again. staleForm (the update page): when
// the page's keloChanged says the form was opened before another visitor's
// save (record_fingerprint.h), its table keloBoth (rows of label, value typed and
// value stored now, already HTML) and a link that opens the record as it
// is now, instead of the button: the typed values would carry the old ones
// back. A post without the session's change token (an expired form) is
// not shown again: the button says so.
void writeAspRefusalView(Printer& out, const RunContext& run, const std::string& formPage, bool staleForm = false);

// PHP error view lines: each reason, HTML-encoded, then a button that posts
// every value the visitor sent back to the form (formPage, a PHP
// expression), which shows them again. staleForm: as for ASP.
void writePhpRefusalView(Printer& out, const RunContext& run, const std::string& formPage, bool staleForm = false);

// The posted values the form shows again instead of the record's (or its
// empty inputs): true only for a post from the refusal view carrying the
// session's token.
std::string phpRetryCondition(Printer& out, const RunContext& run);
std::string aspRetryCondition(Printer& out, const RunContext& run);

}  // namespace kelo
