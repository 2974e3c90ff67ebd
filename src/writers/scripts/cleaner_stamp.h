#pragma once

// The ASP cleaner's version stamp. kelo_clean.asp keeps cleaned markup in
// the site's Application, which outlives a new copy of the site's files; its
// cache key holds KeloCleanVersion, so markup an older cleaner wrote is never
// shown by a newer one. The stamp is a hash of the cleaner as the run writes
// it, every part of it (its allow list and caps included), taken with the
// stamp unfilled.

#include <string>
#include <string_view>

namespace kelo {

// The text the stamp stands in until it is filled.
inline constexpr std::string_view kCleanerUnstamped = "Const KeloCleanVersion = \"unstamped\"";

// text with its stamp filled (16 hexadecimal digits of a 64-bit FNV-1a hash
// of text); text without the unfilled stamp, unchanged.
std::string stampedCleaner(std::string text);

// The ASP cleaner as a server reads it: kelo_clean.asp as the run writes it
// with each of its parts (kCleanPartsAsp) in place of the line that
// includes it, stamped from that whole text.
std::string aspCleanerInlined();

// kelo_clean.asp as the run writes it, stamped as aspCleanerInlined is.
std::string aspCleanerAsWritten();

}  // namespace kelo
