#include "services/message_style.h"

#include <array>
#include <ostream>
#include <string_view>
#include <utility>

namespace kelo {

namespace {

template <typename Value, std::size_t N>
using Names = std::array<std::pair<Value, std::string_view>, N>;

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

template <typename Value, std::size_t N>
void writeName(std::ostream& out, const Names<Value, N>& names, Value value) {
  for (const auto& [named, name] : names)
    if (named == value) {
      out << name;
      return;
    }
  out << static_cast<int>(value);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, MessageStyle style) {
  writeName(out, kButtonSets, buttonSetOf(style));
  if (iconOf(style) != MessageStyle::OkOnly) writeName(out << '|', kIcons, iconOf(style));
  if (focusOf(style) != MessageStyle::OkOnly) writeName(out << '|', kFocus, focusOf(style));
  // Bits no part knows.
  const int rest = static_cast<int>(style) & ~0x377;
  if (rest != 0) out << '|' << rest;
  return out;
}

std::ostream& operator<<(std::ostream& out, ShadowLevel level) {
  writeName(out, kShadows, level);
  return out;
}

}  // namespace kelo
