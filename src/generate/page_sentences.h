// The sentences the pages of both languages say with numbers or names the
// page computes, each typed once. A «name» in a sentence stands for such a
// value: a writer prints the sentence as an expression of the page's
// language (sentenceExpression), a carried file names it as
// "[kelo:NAME|place=expression|...]" (writers/scripts/site_files.h).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "generate/run_options.h"

namespace kelo {

struct PageSentence {
  std::string_view name;
  std::string_view text;
};

// A text longer than its column takes, counted as the page counts it.
inline constexpr PageSentence kTooLongCharacters{"tooLongCharacters",
                                                 "too long, at most «most» characters («typed» typed)."};
inline constexpr PageSentence kTooLongBytes{
    "tooLongBytes", "too long, at most «most» bytes («typed» typed: accented letters and other signs take two bytes or more)."};
// ASP's, for a text of more characters than its column takes bytes: said
// without counting each character's bytes.
inline constexpr PageSentence kTooLongBytesInCharacters{"tooLongBytesInCharacters",
                                                        "too long, at most «most» bytes («typed» characters typed)."};
// PHP's, for a rich text too long once cleaned (ASP's keloAfterCleaning
// writes the same into the sentences above).
inline constexpr PageSentence kTooLongCharactersCleaned{
    "tooLongCharactersCleaned", "too long, at most «most» characters («typed» typed, «cleaned» after cleaning)."};
inline constexpr PageSentence kTooLongBytesCleaned{
    "tooLongBytesCleaned", "too long, at most «most» bytes («typed» typed, «cleaned» after cleaning)."};
// A rich text longer than the cleaner reads, as typed or once cleaned: its
// «unit» is the cap's unit in the page's language, written into the text
// (withRichTextUnit) before the sentence is printed.
inline constexpr PageSentence kTooLongRichText{"tooLongRichText",
                                               "too long for rich text, at most «most» «unit» («typed» typed)."};
inline constexpr PageSentence kTooLongRichTextCleaned{
    "tooLongRichTextCleaned", "too long for rich text, at most «most» «unit» («typed» typed, «cleaned» after cleaning)."};
// ASP's, for a rich text whose markup would cost more to clean than the
// page's time allows (KeloCleanCost, in tags' worth of work): refused
// before any of it is cleaned.
inline constexpr PageSentence kTooCostlyRichText{
    "tooCostlyRichText", "too much markup to clean in time (as much work as «typed» tags, at most «most»)."};
// What a search criterion's length refusal adds, in place of its full stop.
inline constexpr PageSentence kNoValueHoldsIt{"noValueHoldsIt", ": no value of its field holds it."};

// A value outside an ENUM's or a SET's list: the members it takes, and
// those the catalogue could not spell.
inline constexpr PageSentence kNotAMember{"notAMember", "not one of the values its field takes: «members»."};
inline constexpr PageSentence kNotMembers{"notMembers",
                                          "not made of the values its field takes: «members» (any of them, joined by commas)."};
inline constexpr PageSentence kUnspelledMember{"unspelledMember", "«count» value that the database's catalogue cannot spell"};
inline constexpr PageSentence kUnspelledMembers{"unspelledMembers",
                                                "«count» values that the database's catalogue cannot spell"};
inline constexpr PageSentence kMoreUnspelled{"moreUnspelled",
                                             "«members» and «count» more that the database's catalogue cannot spell"};

// A whole number outside its column's type: the type's smallest and
// largest (an unsigned column's from 0).
inline constexpr PageSentence kOutOfRange{"outOfRange", "too large or too small for its field, which takes «from» to «to»."};
// A decimal of more digits than its column holds.
inline constexpr PageSentence kTooManyWholeDigits{
    "tooManyWholeDigits", "too large for its field, at most «most» digits before the point («typed» typed)."};
inline constexpr PageSentence kTooManyDecimal{"tooManyDecimal", "at most 1 decimal («typed» typed)."};
inline constexpr PageSentence kTooManyDecimals{"tooManyDecimals", "at most «most» decimals («typed» typed)."};
// A date and time or a TIME typed with a fraction of a second finer than
// its column keeps (which the database would cut or round): the decimals
// it keeps.
inline constexpr PageSentence kWholeSecondsOnly{"wholeSecondsOnly",
                                                "whole seconds only, no decimals of a second («typed» typed)."};
inline constexpr PageSentence kTooFineSecond{"tooFineSecond", "at most 1 decimal of a second («typed» typed)."};
inline constexpr PageSentence kTooFineSeconds{"tooFineSeconds", "at most «most» decimals of a second («typed» typed)."};

using SentencePlace = std::pair<std::string_view, std::string_view>;

// The sentence as an expression of the page's language: its text as string
// literals, each «name» as the expression places gives it, joined by PHP's
// " . " or VBScript's " & ". Throws std::logic_error for a place the
// sentence has and places does not give, or the other way round.
std::string sentenceExpression(Script script, std::string_view sentence, std::span<const SentencePlace> places);
std::string sentenceExpression(Script script, std::string_view sentence, std::initializer_list<SentencePlace> places);

// The sentence with its «unit» written as the rich-text cap's unit in the
// language (richTextLengthUnit): the text sentenceExpression then takes.
std::string withRichTextUnit(std::string_view sentence, Script script);

// The same, for a sentence of no places: a string literal.
std::string sentenceLiteral(Script script, std::string_view sentence);

}  // namespace kelo
