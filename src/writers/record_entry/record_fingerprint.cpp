#include "writers/record_entry/record_fingerprint.h"

#include "generate/run_context.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/field_facts.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/form_field.h"
#include "generate/literals.h"

namespace kelo {

std::vector<DbName> fingerprintColumns(const RunContext& run, const FieldGeneratorTable& fields) {
  std::vector<DbName> columns;
  for (const DbName& name : run.options().fieldLists.chosenFields)
    if (fields[name].entryStored() && !isAutoKey(run.options(), name)) columns.push_back(name);
  return columns;
}

std::string phpRecordFingerprintSql(const Printer& out, const std::vector<DbName>& columns) {
  // Each value's own digest (SHA1 of its bytes as stored, so it changes
  // with any byte, past what the form shows too), "-" for NULL, which no
  // digest is: the parts have one length each and hold no ",", so a value
  // that moves across a column boundary ("ab","c" against "a","bc")
  // changes the whole. A digest reads each value once and builds nothing
  // its size (the values' bytes in hex were twice a long value's size,
  // hashed again for every view); SHA1 reads a long value in about half
  // MD5's time where the processor hashes it, and every MySQL has it. The
  // MD5 over the parts keeps the form's 32 hex digits. CONCAT, not
  // CONCAT_WS: a part that came out NULL makes the fingerprint NULL, which
  // matches no form, so nothing is taken as unchanged on a value the
  // database did not read.
  std::string parts;
  for (const auto& column : columns) {
    if (!parts.empty()) parts += ", ',', ";
    const std::string name = out.inContexts(column, "sqlid,phpq");
    parts += "IF(" + name + " IS NULL, '-', SHA1(" + name + "))";
  }
  if (parts.empty()) parts = "''";
  return "MD5(CONCAT(" + parts + "))";
}

void writeAspRecordFingerprintFunctions(Printer& out, const RunContext& run, const std::vector<DbName>& columns) {
  const auto parts = [&] {
    for (const auto& column : columns) {
      // A text's digest as the database worked it out (asp_stored_read.h),
      // which the page's read names beside it.
      if (const std::string sum = aspDigestName(run, column); !sum.empty())
        out.print({{"sum", sum}}, R"(s = s & keloShownSum(rs("«sum»").Value))");
      else
        out.print({{"name", OutsideText{column}}}, R"(s = s & keloShownPart(rs("«name:vb»").Value))");
    }
  };
  // Its parts' functions stand in the site's kelo_record_fingerprint.asp.
  out.print({{"parts", parts}}, R"(
    ' The record's values in one text, each value's part (the site's
    ' keloShownPart) after the other, behind the form id its long values
    ' are kept under, URL-encoded for a hidden field.
    Function keloShownOf(rs)
         Dim s
         s = ""
         keloKeptAt = 0
         «parts»
         keloShownOf = Server.URLEncode(keloKeptMark() & s)
    End Function)");
}

}  // namespace kelo
