// ASP on MySQL: the record a page reads, its columns named instead of "*"
// where the driver's value would not reach the page as MySQL spells it:
// - a number of decimals (DECIMAL, FLOAT, DOUBLE), a BIGINT, a BIT and a
//   TIME are read as MySQL's own text (CAST ... AS CHAR, a BIT as its
//   number), as PHP's pages receive them. VBScript would write a decimal
//   without its trailing places (0.123450 as 0.12345), a double (and a
//   BIGINT the driver hands as one) rounded to 15 digits
//   (1.23456789012346E+15), either with the server's decimal comma, a
//   BIT(1) as True/False (Wahr on a German server); and a TIME outside a
//   day (838:59:59, -01:00:00) is no time of day the driver can hand ADO,
//   so reading it raw fails the page. A DATE, DATETIME and TIMESTAMP too:
//   the driver's Date drops a fraction of a second and reads a year below
//   100 as 19xx; the pages spell MySQL's text in the project's format
//   (keloShownDate). A currency's value stays as the driver gives it (the currency's
//   form is the server's); a look-up's is read as text, as its list reads
//   its choices.
// - on the detail page, each rich-text value only as far as the site's
//   cleaner reads it (KeloCleanMost characters) and a character more, so
//   a longer one still shows its beginning and "...", as PHP's pages read
//   it (phpStoredColumns). A value stored before the pages refused a longer
//   one can be megabytes, and the database would send all of it for every
//   view.
// Every page that reads a record reads it so, so a record's fingerprint is
// the same on the edit form, the update and the delete. On every database
// the record's columns are named, never "*": a column dropped or renamed
// under a running site makes the database refuse the read (the page's
// failure, its reason in the server's log) instead of the page reading a
// field the recordset lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generate/printer.h"

namespace kelo {

class RunContext;
struct RunOptions;

// How the page reads the record: whole (the results page), whole with each
// long column's digest beside it (the edit form and the update, which work
// out the record's fingerprint), each rich text cut short (the detail
// page), or whole with the digests and the table's key columns before the
// rest under names of their own (the delete page's recordset, which
// deletes its row by them: on MySQL with a key, each as its text, which
// keloDeleteStored compares; else as stored, as ADO's own Delete reads
// them, where a column read as text could name none).
enum class RichTextRead { Whole, Fingerprinted, Capped, Deletable };

// The Open's query: keloStoredRead(query) where the page names the columns,
// else query itself.
std::string aspStoredRead(const RunContext& run, std::string_view query, RichTextRead richText = RichTextRead::Whole);

// keloStoredRead(query): a query that starts "SELECT * FROM" (or "SELECT *,"
// with more read beside the columns) with the table's columns named instead
// of "*". Nothing where the run knows no columns.
void writeAspStoredReadFunction(Printer& out, const RunContext& run, RichTextRead richText = RichTextRead::Whole);

// ASP on MySQL with a key: the name under which the edit form, the update
// and the delete read a column's digest beside it (SHA1 of its stored
// bytes, worked out by the database: "keloSum<n>"), or "" for a column
// read without one. A text or bytes column has one: its fingerprint part
// is then the digest, never a loop over its characters in VBScript
// (kelo_record_fingerprint.asp). The three pages read the same digests,
// so the form's fingerprint is the one the save and the delete compare.
std::string aspDigestName(const RunContext& run, const DbName& column);

// The table's columns as stored, qualified, inside a VBScript string ("*"
// where the run knows none): what a recordset of the table's own facts
// reads.
std::string aspTableColumns(const Printer& out, const RunOptions& options);

// The SQL of a column's value read as MySQL's text (CAST(... AS CHAR), a
// BIT as its number), or the column itself for one read as it is; `column`
// is the qualified column as the statement writes it.
std::string aspMysqlTextOf(const std::string& sqlType, const std::string& column);

// Whether a column of this SQL type is read as MySQL's text.
bool aspReadsAsMysqlText(const std::string& sqlType);

// A key column the delete page reads under "keloStored<n>" (n from 1), and
// the SQL of it as that read spells it and the DELETE compares it: bytes
// and BIT as hexadecimal, a text, ENUM or SET as it is, anything else as
// MySQL's text (a TIME outside a day and a FLOAT's shortest digits too).
struct AspStoredKeyPart {
  DbName name;
  std::string text;
};

// The key parts of a delete page that deletes by its own statement (ASP on
// MySQL, the table with a key); empty where ADO's Delete deletes the row.
std::vector<AspStoredKeyPart> aspStoredKeyParts(const Printer& out, const RunContext& run);

}  // namespace kelo
