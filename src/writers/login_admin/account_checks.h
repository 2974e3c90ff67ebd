// Why an account is refused before any statement runs, one table for both
// languages: each field's checks in the order they are asked, the first
// that holds giving the field's one reason; then the privilege; then the
// name another user has, asked of the database only of an account no
// other reason refuses.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "generate/page_sentences.h"
#include "generate/printer.h"
#include "writers/common/text_checks.h"

namespace kelo {

enum class FieldCheck { Empty, ControlCharacter, TooLong };

struct FieldRefusal {
  FieldCheck check;
  // After the field's label and ": ". A too long one names the limit
  // («most») and the characters typed («typed»).
  std::string_view reason;
};

inline constexpr std::array<FieldRefusal, 3> kFieldRefusals{{
    {FieldCheck::Empty, "required, it may not be left empty (blanks alone do not count)."},
    {FieldCheck::ControlCharacter, kControlCharacterReason},
    {FieldCheck::TooLong, kTooLongCharacters.text},
}};

// The fields checked, in order, by their labels.
inline constexpr std::string_view kUsernameLabel = "Username";
inline constexpr std::string_view kPasswordLabel = "Password";

// A privilege outside the levels (the run's «lowestLevel» and «highestLevel»).
inline constexpr std::string_view kPrivilegeRefusal = "Privilege: not a level from «lowestLevel» to «highestLevel».";

// A field's reason as a sentence of the language (sentenceExpression):
// the label held in `label`, the limit in `most`, the characters typed in
// `typed` (each an expression).
std::string fieldRefusalText(Script script, const FieldRefusal& refusal, const std::string& label,
                             const std::string& most, const std::string& typed);

}  // namespace kelo
