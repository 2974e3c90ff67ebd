#include "writers/record_entry/record_fingerprint.h"

#include "generate/run_context.h"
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

void writeAspRecordFingerprintFunctions(Printer& out, const std::vector<DbName>& columns) {
  const auto parts = [&] {
    for (const auto& column : columns)
      out.print({{"name", OutsideText{column}}}, R"(s = s & keloShownPart(rs("«name:vb»").Value))");
  };
  out.print({{"parts", parts}, {"longPart", "64"}}, R"(
    ' The record's values in one text: each value's length and the value
    ' (Null: "-"; a floating-point number or a date as stored, in full; a
    ' long value as its digest), URL-encoded for a hidden field.
    Function keloShownOf(rs)
         Dim s
         s = ""
         «parts»
         keloShownOf = Server.URLEncode(s)
    End Function
    Function keloShownPart(v)
         Dim t
         If IsNull(v) Then
              keloShownPart = "-;"
              Exit Function
         End If
         t = v & ""
         If VarType(v) = vbSingle Or VarType(v) = vbDouble Or VarType(v) = vbDate Then t = keloExactNumber(CDbl(v))
         If Len(t) > «longPart» Then t = keloLongDigest(t)
         keloShownPart = Len(t) & ":" & t & ";"
    End Function
    ' A long value as its length and two hashes of every character: the
    ' form carries a few dozen characters for it, not the value three times
    ' over (URL-encoded, then posted back encoded again, past the post's
    ' limit for a long rich text), and a change anywhere in it still shows.
    Function keloLongDigest(ByRef t)
         Dim keloDigestAt, keloCode, keloOne, keloTwo
         keloOne = CDbl(0)
         keloTwo = CDbl(0)
         For keloDigestAt = 1 To Len(t)
              keloCode = AscW(Mid(t, keloDigestAt, 1))
              If keloCode < 0 Then keloCode = keloCode + 65536
              ' In Doubles, kept below 2^31 by hand: Mod would overflow a Long.
              keloOne = keloOne * 31 + keloCode
              keloOne = keloOne - Int(keloOne / 2147483647) * 2147483647
              keloTwo = keloTwo * 65599 + keloCode
              keloTwo = keloTwo - Int(keloTwo / 2147483629) * 2147483629
         Next
         keloLongDigest = "#" & Len(t) & "." & keloOne & "." & keloTwo
    End Function
    ' A Double in full, whatever the server's locale (VBScript writes one
    ' to 15 digits, and a date to whole seconds, so stored values that
    ' differ past that would read the same): its sign, its 53-bit mantissa
    ' as two whole numbers VBScript writes exactly, and its power of two.
    Function keloExactNumber(ByVal v)
         Dim keloPower, keloHigh
         keloExactNumber = "0"
         If v = 0 Then Exit Function
         keloExactNumber = ""
         If v < 0 Then keloExactNumber = "-"
         v = Abs(v)
         keloPower = 0
         Do While v >= 2 ^ 53
              v = v / 2
              keloPower = keloPower + 1
         Loop
         Do While v < 2 ^ 52
              v = v * 2
              keloPower = keloPower - 1
         Loop
         keloHigh = Int(v / 2 ^ 26)
         keloExactNumber = keloExactNumber & keloHigh & "." & (v - keloHigh * 2 ^ 26) & "p" & keloPower
    End Function)");
}

}  // namespace kelo
