// The bytes kind's rules and printing.

#include "writers/fields/field_kinds.h"

namespace kelo {
namespace {

// Bytes (BLOB, BINARY, GEOMETRY, an OLE Object): the pages show a note of
// their kind and size in their place, the forms give them no input, no page
// writes them and no search reads them.
class BinaryFieldRules : public FieldKindRules {
 public:
  explicit BinaryFieldRules(const FieldFacts& facts) : FieldKindRules(facts) {}

  bool formRow() const override { return false; }
  bool relatable() const override { return false; }
  // ActualSize: the bytes the field holds, as the database gave their
  // length, read without reading them. Only a field of no bytes is asked
  // whether it is Null (IsNull reads the value: the whole BLOB).
  std::string aspNoteInPlace(const std::string& source, const std::string& target) const override {
    const std::string kind = bytesKind();
    const bool write = target == "Response.Write";
    const std::string set = write ? "Response.Write " : target + " = ";
    return "If " + source + ".ActualSize > 0 Then " + set + "\"(" + kind + ", \" & " + source +
           ".ActualSize & \" bytes)\" Else If IsNull(" + source + ") Then " + set + "\"(" + kind + ", empty)\" Else " +
           set + "\"(" + kind + ", 0 bytes)\"";
  }
  bool selectsBeyondStored() const override { return true; }
};

class BinaryFieldWriter : public FieldKindWriter {
 public:
  BinaryFieldWriter(const FieldKindRules& rules, const FieldNames& names) : FieldKindWriter(rules, names) {}

  void writePhpResultSelect(Printer& out, const std::string&) const override {
    out.print({{"kind", rules().bytesKind()}},
              R"($Query = $Query . ", IF(«col:sqlid,phpq» IS NULL, '(«kind», empty)', CONCAT('(«kind», ', OCTET_LENGTH(«col:sqlid,phpq»), ' bytes)')) as «col:sqlid,phpq»";)");
  }
};

}  // namespace

std::unique_ptr<const FieldKindRules> binaryFieldRules(const FieldFacts& facts) {
  return std::make_unique<const BinaryFieldRules>(facts);
}

std::unique_ptr<FieldKindWriter> binaryFieldWriter(const FieldKindRules& rules, const FieldNames& names) {
  return std::make_unique<BinaryFieldWriter>(rules, names);
}

}  // namespace kelo
