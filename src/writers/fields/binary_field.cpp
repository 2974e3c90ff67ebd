// The bytes kind's generator.

#include "writers/fields/field_kinds.h"

namespace kelo {
namespace {

// Bytes (BLOB, BINARY, GEOMETRY, an OLE Object): the pages show a note of
// their kind and size in their place, the forms give them no input, no page
// writes them and no search reads them.
class BinaryFieldWriter : public FieldKindWriter {
 public:
  BinaryFieldWriter(const FieldFacts& facts, const FieldNames& names) : FieldKindWriter(facts, names) {}

  bool formRow() const override { return false; }
  bool relatable() const override { return false; }
  // ActualSize: the bytes the field holds, read without reading them.
  std::string aspNoteInPlace(const std::string& source, const std::string& target) const override {
    const std::string kind = bytesKind();
    const bool write = target == "Response.Write";
    const std::string set = write ? "Response.Write " : target + " = ";
    return "If IsNull(" + source + ") Then " + set + "\"(" + kind + ", empty)\" Else " + set + "\"(" + kind +
           ", \" & " + source + ".ActualSize & \" bytes)\"";
  }
  bool selectsBeyondStored() const override { return true; }
  void writePhpResultSelect(Printer& out, const std::string&) const override {
    out.print({{"kind", bytesKind()}},
              R"($Query = $Query . ", IF(«col:sqlid,phpq» IS NULL, '(«kind», empty)', CONCAT('(«kind», ', OCTET_LENGTH(«col:sqlid,phpq»), ' bytes)')) as «col:sqlid,phpq»";)");
  }
};

}  // namespace

std::unique_ptr<FieldKindWriter> binaryFieldWriter(const FieldFacts& facts, const FieldNames& names) {
  return std::make_unique<BinaryFieldWriter>(facts, names);
}

}  // namespace kelo
