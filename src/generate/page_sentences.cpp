#include "generate/page_sentences.h"

#include "generate/site_numbers.h"

#include <set>
#include <stdexcept>

#include "generate/literals.h"

namespace kelo {

namespace {

constexpr std::string_view kPlaceOpen = "«";
constexpr std::string_view kPlaceClose = "»";

std::string quoted(Script script, std::string_view text) {
  if (script == Script::Php) return "'" + phpSingleQuotedText(text) + "'";
  return "\"" + vbStringText(text) + "\"";
}

}  // namespace

std::string withRichTextUnit(std::string_view sentence, Script script) {
  std::string text(sentence);
  constexpr std::string_view unit = "«unit»";
  const auto at = text.find(unit);
  if (at == std::string::npos) throw std::logic_error("the sentence \"" + text + "\" names no «unit»");
  return text.replace(at, unit.size(), richTextLengthUnit(script));
}

std::string sentenceLiteral(Script script, std::string_view sentence) {
  return sentenceExpression(script, sentence, std::span<const SentencePlace>());
}

std::string sentenceExpression(Script script, std::string_view sentence, std::initializer_list<SentencePlace> places) {
  return sentenceExpression(script, sentence, std::span<const SentencePlace>(places.begin(), places.size()));
}

std::string sentenceExpression(Script script, std::string_view sentence, std::span<const SentencePlace> places) {
  const std::string join = script == Script::Php ? " . " : " & ";
  std::string expression;
  std::set<std::string_view> used;
  const auto append = [&](const std::string& part) { expression += (expression.empty() ? "" : join) + part; };
  while (!sentence.empty()) {
    const auto open = sentence.find(kPlaceOpen);
    if (open != 0) append(quoted(script, sentence.substr(0, open)));
    if (open == std::string_view::npos) break;
    const auto close = sentence.find(kPlaceClose, open);
    if (close == std::string_view::npos) throw std::logic_error("a sentence's place has no end: " + std::string(sentence));
    const auto name = sentence.substr(open + kPlaceOpen.size(), close - open - kPlaceOpen.size());
    const auto* place = [&]() -> const SentencePlace* {
      for (const auto& p : places)
        if (p.first == name) return &p;
      return nullptr;
    }();
    if (!place) throw std::logic_error("no value given for the place «" + std::string(name) + "» of a sentence");
    used.insert(name);
    append(std::string(place->second));
    sentence.remove_prefix(close + kPlaceClose.size());
  }
  if (expression.empty()) expression = quoted(script, "");
  for (const auto& [name, value] : places)
    if (!used.contains(name)) throw std::logic_error("a sentence has no place «" + std::string(name) + "»");
  return expression;
}

}  // namespace kelo
