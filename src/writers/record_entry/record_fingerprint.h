// What the edit form showed of its record, carried in the form so that the
// update changes the record only while it still holds what the visitor saw:
// a save from a form opened before another visitor's save is refused, and
// never writes the older values of the columns the visitor left alone back
// over the newer ones.
//
// The form's hidden field keloShown holds a fingerprint of the columns the
// update writes (the chosen fields with an input, not the auto-numbered
// key):
//   PHP (MySQL): MD5 over each column's own SHA1 ("-" for NULL), worked out
//                by the database when the form reads the record, in the
//                UPDATE's and the DELETE's own WHERE (so the test and the
//                change are one statement) and when the update page reads
//                the record again: one expression for all of them. It only
//                goes from a form to its update, so its form is the pages'
//                own.
//   ASP:         keloShownOf(recordset), the columns' lengths and values
//                (Null: "-") URL-encoded; the update reads the record again
//                in a transaction (MySQL: FOR UPDATE) and changes it only
//                when the text is the same. On MySQL (a table with a key)
//                a text or bytes column's part is the SHA1 of its bytes,
//                as PHP's part of it is, which the record's read asks of
//                the database beside the value (aspDigestName). Elsewhere
//                (Access, an ODBC data source, and on MySQL a value of
//                another type, such as a DECIMAL of 65 digits, read as
//                its text) the edit form keeps a value longer than 64
//                characters in the visitor's Session under a form id the fingerprint
//                carries (keloLongPart), and the update and delete pages,
//                after keloKeptFrom(posted), compare the value read again
//                with the kept one in one native comparison; a form the
//                session keeps no more (keloKeptGone) is refused with
//                kKeptFormGoneReason.
#pragma once

#include <string>
#include <vector>

#include "generate/printer.h"

namespace kelo {

class FieldGeneratorTable;
class RunContext;

inline constexpr const char* kRecordChangedReason = "This record was changed by someone else after you opened it.";
// An update posted without the fingerprint did not come whole from the
// edit form: like a missing token, nothing is changed.
inline constexpr const char* kIncompleteFormReason =
    "The form arrived incomplete: open the record again and send it once more.";
// The long values the form showed are no longer kept (the session expired,
// or the visitor opened many forms since): whether the record changed
// cannot be told, so nothing is changed.
inline constexpr const char* kKeptFormGoneReason =
    "The form was open too long to tell whether the record changed since: open the record again and send it once more.";

// The columns the fingerprint covers, in the Fields page's order, as the
// page's field generators answer for them.
std::vector<DbName> fingerprintColumns(const RunContext& run, const FieldGeneratorTable& fields);

// PHP: the MySQL expression of the fingerprint, as text inside a PHP
// double-quoted string.
std::string phpRecordFingerprintSql(const Printer& out, const std::vector<DbName>& columns);

// ASP: the page's keloShownOf(recordset) over its columns. The parts it
// calls stand in the site's kelo_record_fingerprint.asp
// (AspInclude::RecordFingerprint), which the page includes:
// keloShownSum(digest), keloShownPart(value), keloLongPart(text), keloKeptMark() and
// keloExactNumber(double), which writes a floating-point value or a date
// in full (VBScript's own text rounds it to 15 digits or whole seconds).
// The page's keloStoredRead must read the digests (RichTextRead::
// Fingerprinted or Deletable).
void writeAspRecordFingerprintFunctions(Printer& out, const RunContext& run, const std::vector<DbName>& columns);

}  // namespace kelo
