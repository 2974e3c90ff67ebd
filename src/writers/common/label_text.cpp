#include "writers/common/label_text.h"

#include <cctype>
#include <utility>

namespace kelo {

std::string htmlLabelText(std::string_view html) {
  static constexpr std::pair<std::string_view, std::string_view> kReferences[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
  std::string plain;
  for (std::size_t i = 0; i < html.size(); ++i) {
    // A tag, as a browser reads one: "<" and a letter, "/" or "!".
    const bool tag = html[i] == '<' && i + 1 < html.size() &&
                     (std::isalpha(static_cast<unsigned char>(html[i + 1])) || html[i + 1] == '/' || html[i + 1] == '!');
    if (tag) {
      const std::size_t end = html.find('>', i);
      if (end != std::string_view::npos) {
        plain += ' ';
        i = end;
        continue;
      }
    }
    bool read = false;
    if (html[i] == '&') {
      for (const auto& [reference, sign] : kReferences) {
        if (html.substr(i, reference.size()) == reference) {
          plain += sign;
          i += reference.size() - 1;
          read = true;
          break;
        }
      }
    }
    if (!read) plain += html[i];
  }
  std::string text;
  for (const char c : plain) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += c;
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

OutsideText labelText(const FieldFacts& field) {
  if (field.label.empty() || field.label == OutsideText{"unknown"}) return field.name;
  if (!field.labelTyped) return field.label;
  std::string text = htmlLabelText(field.typedLabel);
  return text.empty() ? field.name : OutsideText{std::move(text)};
}

OutsideText refusalNaming(const OutsideText& field, std::string_view reason) {
  return field + OutsideText{": " + std::string(reason)};
}

}  // namespace kelo
