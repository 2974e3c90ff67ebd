/*
 * Writes message styles and shadow levels as their names, using tables of value and name pairs. A
 * style is split into its button set, icon and focus parts, each part is looked up in its own
 * table, and the names are joined with '|'. Style bits outside those three parts are written as a
 * number.
 */
#include "services/message_style.h"

#include <array>
#include <ostream>

#include "base/enum_names.h"

namespace kelo {

namespace {

template <typename Value, std::size_t N>
using Names = std::array<EnumName<Value>, N>;

// OkOnly (0) is the button set written when none is set, and it is also the value that marks an
// unset icon or focus, so a plain style writes as "OkOnly".
constexpr Names<MessageStyle, 7> kButtonSets{{{MessageStyle::OkOnly, "OkOnly"},
                                              {MessageStyle::OkCancel, "OkCancel"},
                                              {MessageStyle::AbortRetryIgnore, "AbortRetryIgnore"},
                                              {MessageStyle::YesNoCancel, "YesNoCancel"},
                                              {MessageStyle::YesNo, "YesNo"},
                                              {MessageStyle::RetryCancel, "RetryCancel"},
                                              {MessageStyle::OwnCaptions, "OwnCaptions"}}};
constexpr Names<MessageStyle, 7> kIcons{{{MessageStyle::Critical, "Critical"},
                                         {MessageStyle::Question, "Question"},
                                         {MessageStyle::Exclamation, "Exclamation"},
                                         {MessageStyle::Information, "Information"},
                                         {MessageStyle::People, "People"},
                                         {MessageStyle::Keys, "Keys"},
                                         {MessageStyle::Magnifier, "Magnifier"}}};
constexpr Names<MessageStyle, 3> kFocus{{{MessageStyle::FocusSecond, "FocusSecond"},
                                         {MessageStyle::FocusThird, "FocusThird"},
                                         {MessageStyle::FocusKept, "FocusKept"}}};
// Faintest is 60, not 59, so a level cast from 59 finds no entry in this table.
constexpr Names<ShadowLevel, 14> kShadows{{{ShadowLevel::Darkest, "Darkest"},
                                           {ShadowLevel::Darker, "Darker"},
                                           {ShadowLevel::Dark, "Dark"},
                                           {ShadowLevel::Dim, "Dim"},
                                           {ShadowLevel::Standard, "Standard"},
                                           {ShadowLevel::Soft, "Soft"},
                                           {ShadowLevel::Softer, "Softer"},
                                           {ShadowLevel::Light, "Light"},
                                           {ShadowLevel::Lighter, "Lighter"},
                                           {ShadowLevel::Pale, "Pale"},
                                           {ShadowLevel::Paler, "Paler"},
                                           {ShadowLevel::Faint, "Faint"},
                                           {ShadowLevel::Fainter, "Fainter"},
                                           {ShadowLevel::Faintest, "Faintest"}}};

}  // namespace

std::ostream& operator<<(std::ostream& out, MessageStyle style) {
  writeEnumName(out, buttonSetOf(style), kButtonSets);
  // An icon or focus part of zero is left out: YesNo|Question|FocusSecond (4 + 32 + 256 = 292)
  // writes "YesNo|Question|FocusSecond", while YesNo alone (4) writes just "YesNo".
  if (iconOf(style) != MessageStyle::OkOnly) writeEnumName(out << '|', iconOf(style), kIcons);
  if (focusOf(style) != MessageStyle::OkOnly) writeEnumName(out << '|', focusOf(style), kFocus);
  // Bits no part knows.
  const int rest = static_cast<int>(style) & ~0x377;
  if (rest != 0) out << '|' << rest;
  return out;
}

std::ostream& operator<<(std::ostream& out, ShadowLevel level) {
  return writeEnumName(out, level, kShadows);
}

}  // namespace kelo
