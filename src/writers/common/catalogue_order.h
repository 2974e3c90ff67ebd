// How the record pages compare a sort column that the drivers call a text,
// decided once here and printed for both languages. The drivers name an
// ENUM or a SET "char", so the pages ask the database's catalogue
// (information_schema.COLUMNS: DATA_TYPE, and COLUMN_TYPE, whose quoted
// members they count) and class each text term by these rules: PHP's
// keloOrderCompared in kelo_order.php (written at its marked line) and
// ASP's in kelo_order.asp (the same, at its marked line). A member term is then compared by its member
// number read unsigned, as ORDER BY sorts it: a SET's 64th member is the
// number's top bit, which a signed number reads as the smallest.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

// An ENUM of at most this many members is compared through lists of member
// numbers, which its index serves (the term then holds the count).
inline constexpr int kMostListedMembers = 64;

// The SQL of a member term's number: column (SQL text, or a script
// expression between the quotes of the page's string) read unsigned.
inline constexpr std::string_view kMemberNumberOpen = "CAST(";
inline constexpr std::string_view kMemberNumberClose = " AS UNSIGNED)";

// PHP: the classing of term $i of $terms, the catalogue's DATA_TYPE of its
// column in $type (lower case) and the members its COLUMN_TYPE quotes in
// $count; written where kelo_order.php marks it ("// kelo:order-classing").
bool orderClassingMarkedBy(std::string_view line);
void writePhpOrderClassing(Printer& out);

// PHP: $compared, the term's value as the neighbour query compares it
// ($column, or its member number for a term of class 'n'); written where
// kelo_order.php marks it ("// kelo:member-number").
bool memberNumberMarkedBy(std::string_view line);
void writePhpMemberNumber(Printer& out);

// VBScript: the classing of keloTypeOne (a term), DATA_TYPE in keloType
// (lower case) and the quoted members in keloTypeCount; a counted ENUM's term
// grows a fifth item, the count. Written where kelo_order.asp marks it
// ("' kelo:order-classing").
bool aspOrderClassingMarkedBy(std::string_view line);
void writeAspOrderClassing(Printer& out);

// VBScript: keloWalkColumn made its member number for a term of class "n";
// written where kelo_order.asp marks it ("' kelo:member-number").
bool aspMemberNumberMarkedBy(std::string_view line);
void writeAspMemberNumber(Printer& out);

}  // namespace kelo
