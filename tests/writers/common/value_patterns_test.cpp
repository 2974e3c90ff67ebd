// The forms a request's value must have, and the sentences the pages say
// with computed values, are each typed once and printed into both
// languages: here PHP 8.2 and Wine's VBScript each run what the program
// prints, on one table of cases, and must answer as the table says.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generate/literals.h"
#include "generate/page_sentences.h"
#include "support/required_part.h"
#include "support/temp_dir.h"
#include "support/vbscript_runner.h"
#include "writers/common/value_patterns.h"
#include "writers/record_entry/refusal_texts.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

struct FormCase {
  ValueForm form;
  std::string value;
  bool fits;
};

const std::vector<FormCase> kFormCases = {
    {ValueForm::WholeNumber, "12", true},          {ValueForm::WholeNumber, "-7", true},
    {ValueForm::WholeNumber, "+0", true},          {ValueForm::WholeNumber, "1e3", false},
    {ValueForm::WholeNumber, " 1", false},         {ValueForm::WholeNumber, "1.0", false},
    {ValueForm::WholeNumber, "0x10", false},       {ValueForm::WholeNumber, "", false},
    {ValueForm::WholeNumber, "1\n", false},        {ValueForm::DecimalNumber, "1.10", true},
    {ValueForm::DecimalNumber, "-0.5", true},      {ValueForm::DecimalNumber, "3", true},
    {ValueForm::DecimalNumber, ".5", false},       {ValueForm::DecimalNumber, "1.", false},
    {ValueForm::DecimalNumber, "1,5", false},      {ValueForm::LookupNumber, "-2.25", true},
    {ValueForm::LookupNumber, "+2", false},        {ValueForm::Date, "2024-01-05", true},
    {ValueForm::Date, "2024-1-5", true},           {ValueForm::Date, "24-01-05", false},
    {ValueForm::Date, "2024-01-05 10:00:00", false}, {ValueForm::Date, "01/05/2024", false},
    {ValueForm::DateTime, "2024-01-05 10:11:12", true}, {ValueForm::DateTime, "2024-01-05 10:11:12.123456", true},
    {ValueForm::DateTime, "2024-01-05 10:11:12.1234567", false}, {ValueForm::DateTime, "2024-01-05", false},
    {ValueForm::DateOrDateTime, "2024-01-05", true}, {ValueForm::DateOrDateTime, "2024-01-05 10:11:12", true},
    {ValueForm::DateOrDateTime, "2024-01-05 10:11", false}, {ValueForm::HexBytes, "00FFab", true},
    {ValueForm::HexBytes, "", true},               {ValueForm::HexBytes, "0", false},
    {ValueForm::HexBytes, "GG", false},            {ValueForm::TypedNumber, ".5", true},
    {ValueForm::TypedNumber, "-12.", true},        {ValueForm::TypedNumber, "1e5", false},
    {ValueForm::TypedNumber, "1,5", false},        {ValueForm::TypedNumber, ".", false},
    {ValueForm::WholeWithZeros, "93.00", true},    {ValueForm::WholeWithZeros, "93.", true},
    {ValueForm::WholeWithZeros, "93.01", false},
    // A TIME as a box takes it and as the pages show it: a duration passes
    // a day, up to 838 hours; seconds may carry a fraction (a TIME(3)
    // shows 838:59:59.000, and its search takes it back).
    {ValueForm::TypedTime, "10:30", true},         {ValueForm::TypedTime, "-838:59:59", true},
    {ValueForm::TypedTime, "839:00:00", false},    {ValueForm::TypedTime, "10:60", false},
    {ValueForm::TypedTime, "10:30:00.5", true},    {ValueForm::TypedTime, "10", false},
    {ValueForm::TypedTime, "838:59:59.000", true}, {ValueForm::TypedTime, "10:30.5", false},
    {ValueForm::TypedTime, "10:30:00.1234567", false},
    // No more than MySQL's largest TIME, 838:59:59, not a fraction past it.
    {ValueForm::TypedTime, "838:59:59.000000", true}, {ValueForm::TypedTime, "838:59:59.000001", false},
    {ValueForm::TypedTime, "-838:59:59.5", false},   {ValueForm::TypedTime, "838:59:58.999999", true},
    {ValueForm::TypedTime, "838:58:59.5", true},     {ValueForm::TypedTime, "838:59", true},
    {ValueForm::ShownTime, "838:59:59.999999", false},
    // A user's level: one digit of the levels' range (keloLevelOf trims
    // the blanks around it first).
    {ValueForm::UserLevel, "1", true},   {ValueForm::UserLevel, "5", true},   {ValueForm::UserLevel, " 3 ", false},
    {ValueForm::UserLevel, "6", false},  {ValueForm::UserLevel, "0", false},  {ValueForm::UserLevel, "1.0", false},
    {ValueForm::UserLevel, "12", false}, {ValueForm::UserLevel, "", false},
    // A time after a date: a fraction only after seconds, of six digits
    // at most.
    {ValueForm::TimeOfDay, "13:45:07.123456", true}, {ValueForm::TimeOfDay, "13:45:07", true},
    {ValueForm::TimeOfDay, "13:45.5", false},        {ValueForm::TimeOfDay, "13:45:07.1234567", false},
    {ValueForm::TimeOfDay, "13:45:07.", false},
    {ValueForm::ShownTime, "10:30:00.25", true},   {ValueForm::ShownTime, "34:00:00", true},
    {ValueForm::ShownTime, "10:30:00.1234567", false}, {ValueForm::ShownTime, "10:30:00abc", false},
};

// "1" or "0" a case, in the table's order.
std::string expectedAnswers() {
  std::string answers;
  for (const auto& c : kFormCases) answers += c.fits ? '1' : '0';
  return answers;
}

TEST(ValuePatternsTest, PhpAndVbscriptReadEachFormAlike) {
  TempDir scratch;
  if (phpInstalled()) {
    std::string program = "<?php\n";
    for (const auto& c : kFormCases)
      program += "echo " + phpHasForm(c.form, "\"" + phpDoubleQuotedText(c.value) + "\"") + " ? '1' : '0';\n";
    const auto file = scratch.path() / "forms.php";
    writeFile(file, program);
    EXPECT_EQ(runPhp(shellQuoted(file.string()), scratch.path()), expectedAnswers());
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript patterns are not run");
  std::string script = "Dim r, a\nSet r = New RegExp\na = \"\"\n";
  for (const auto& c : kFormCases) {
    std::string value = "\"" + vbStringText(c.value) + "\"";
    if (c.value.ends_with('\n')) value = "\"" + vbStringText(c.value.substr(0, c.value.size() - 1)) + "\" & vbLf";
    script += "r.Pattern = \"" + valuePattern(c.form) + "\"\nIf r.Test(" + value + ") Then a = a & \"1\" Else a = a & \"0\"\n";
  }
  script += "WScript.Echo \"forms \" & a\n";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("forms " + expectedAnswers()), std::string::npos) << *output;
}

// Each sentence said with values, as both languages' pages compute it.
struct SentenceCase {
  const PageSentence* sentence;
  std::vector<SentencePlace> places;  // the place and the value, a number or a text
  std::string said;
};

const std::vector<SentenceCase> kSentenceCases = {
    {&kTooLongCharacters, {{"most", "5"}, {"typed", "7"}}, "too long, at most 5 characters (7 typed)."},
    {&kTooLongBytes,
     {{"most", "10"}, {"typed", "12"}},
     "too long, at most 10 bytes (12 typed: accented letters and other signs take two bytes or more)."},
    {&kTooManyDecimals, {{"most", "2"}, {"typed", "3"}}, "at most 2 decimals (3 typed)."},
    {&kTooManyDecimal, {{"typed", "4"}}, "at most 1 decimal (4 typed)."},
    {&kTooManyWholeDigits, {{"most", "6"}, {"typed", "9"}}, "too large for its field, at most 6 digits before the point (9 typed)."},
    {&kUnspelledMembers, {{"count", "2"}}, "2 values that the database's catalogue cannot spell"},
    {&kNotAMember, {{"members", "'a \"b\" $c %> d'"}}, "not one of the values its field takes: a \"b\" $c %> d."},
    {&kTakenValues, {{"columns", "'Name, Born'"}}, "Name, Born: this combination of values is already taken by another record."},
    {&kStillReferredIn, {{"table", "'visits'"}}, "This record is still used by other records (in visits), so it was not changed."},
    {&kNoBoxForValue, {{"column", "'owner'"}}, "The field owner needs a value, and this form has no box for it."},
};

// A place's value as an expression of the language: a number as it is, a
// text (quoted in the table) as a literal.
std::string placeExpression(Script script, std::string_view value) {
  if (value.empty() || value.front() != '\'') return std::string(value);
  const std::string text(value.substr(1, value.size() - 2));
  return script == Script::Php ? "'" + phpSingleQuotedText(text) + "'" : "\"" + vbStringText(text) + "\"";
}

std::string sentenceIn(Script script, const SentenceCase& c) {
  std::vector<std::string> values;
  for (const auto& [name, value] : c.places) values.push_back(placeExpression(script, value));
  std::vector<SentencePlace> places;
  for (std::size_t i = 0; i < c.places.size(); ++i) places.emplace_back(c.places[i].first, values[i]);
  return sentenceExpression(script, c.sentence->text, places);
}

TEST(PageSentencesTest, BothLanguagesSayEachSentenceAlike) {
  std::string said;
  for (const auto& c : kSentenceCases) said += c.said + "\n";
  TempDir scratch;
  if (phpInstalled()) {
    std::string program = "<?php\n";
    for (const auto& c : kSentenceCases) program += "echo " + sentenceIn(Script::Php, c) + ", \"\\n\";\n";
    const auto file = scratch.path() / "sentences.php";
    writeFile(file, program);
    EXPECT_EQ(runPhp(shellQuoted(file.string()), scratch.path()), said);
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript sentences are not run");
  std::string script;
  for (const auto& c : kSentenceCases) script += "WScript.Echo " + sentenceIn(Script::Asp, c) + "\n";
  script += "WScript.Echo \"end\"\n";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, said + "end\n");
}

TEST(PageSentencesTest, APlaceLeftOutOrNotInTheSentenceIsAProgrammingError) {
  EXPECT_THROW(sentenceExpression(Script::Php, kTooLongCharacters.text, {{"most", "$m"}}), std::logic_error);
  EXPECT_THROW(sentenceExpression(Script::Asp, kTooManyDecimal.text, {{"typed", "n"}, {"most", "m"}}), std::logic_error);
  EXPECT_THROW(sentenceExpression(Script::Php, "open «place", {{"place", "$p"}}), std::logic_error);
  EXPECT_EQ(sentenceLiteral(Script::Asp, kNoValueHoldsIt.text), "\": no value of its field holds it.\"");
  EXPECT_EQ(sentenceExpression(Script::Php, "«a»«b»", {{"a", "$a"}, {"b", "$b"}}), "$a . $b");
}

}  // namespace
}  // namespace kelo::testing
