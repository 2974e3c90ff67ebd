// The range of a number column, one table printed into both languages:
// each whole-number type's bounds (as digits, compared as text: no number
// is too long to be read), the refusals' sentences, and an unsigned
// column's floor, a decimal's included.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/ado_types.h"
#include "generate/printer.h"

namespace kelo {

struct WholeNumberType {
  std::string_view name;          // the catalogue's DATA_TYPE
  int adoType;                    // ADO's Field.Type of the column, signed
  int adoUnsignedType;            // and unsigned (kEmpty: ADO has none of its own)
  std::string_view top;           // the largest value
  std::string_view low;           // the smallest, as digits after the minus sign
  std::string_view unsignedTop;   // the largest unsigned value
};

// MEDIUMINT reaches ADO as an INT (adInteger) and its catalogue name is
// PHP's alone; "integer" is INT's other name.
inline constexpr std::array<WholeNumberType, 6> kWholeNumberTypes{{
    {"tinyint", ado::kTinyInt, ado::kUnsignedTinyInt, "127", "128", "255"},
    {"smallint", ado::kSmallInt, ado::kUnsignedSmallInt, "32767", "32768", "65535"},
    {"mediumint", ado::kEmpty, ado::kEmpty, "8388607", "8388608", "16777215"},
    {"int", ado::kInteger, ado::kUnsignedInt, "2147483647", "2147483648", "4294967295"},
    {"integer", ado::kEmpty, ado::kEmpty, "2147483647", "2147483648", "4294967295"},
    {"bigint", ado::kBigInt, ado::kUnsignedBigInt, "9223372036854775807", "9223372036854775808", "18446744073709551615"},
}};

// The refusal of a negative number where the column is unsigned, in the
// visitor's words; one outside a type's range is kOutOfRange
// (generate/page_sentences.h).
inline constexpr std::string_view kBelowZeroReason = "too small for its field, which takes no number below 0.";

// keloUnfit stands in the site's kelo_column_checks.php and .asp
// (writers/record_entry/column_facts.h); the table's parts of it are
// marked in the file by a line of their own.
//
// PHP, over the catalogue's DATA_TYPE ($type): $limits, each whole-number
// type's largest value, its smallest (as digits after the minus sign) and
// its largest unsigned ("// kelo:whole-number-limits").
bool phpWholeNumberLimitsMarkedBy(std::string_view line);
void writePhpWholeNumberLimits(Printer& out);

// ASP, over column (the recordset's field), name, value and places, with
// unsigned decimals in keloChoices: the Case branches that set each
// whole-number type's range (top, low, keloUnsigned).
enum class AspRangeCases {
  ByAdoType,        // "' kelo:whole-number-ranges": by the field's Type
  ByCatalogueType,  // "' kelo:catalogue-number-ranges": by the catalogue's DATA_TYPE
};
std::optional<AspRangeCases> aspRangeCasesMarkedBy(std::string_view line);
void writeAspRangeCases(Printer& out, AspRangeCases cases);

// The whole-number types ADO reads as another, which the ASP page reads
// from the catalogue for keloUnfit: ", 'mediumint'", to follow a DATA_TYPE
// IN list.
std::string aspCatalogueWholeNumberTypes();

// ASP: the whole-number types' ADO type constants, as a Case list
// ("[kelo:wholeNumberAdoTypes]" in a site file).
std::string aspWholeNumberTypes();

}  // namespace kelo
