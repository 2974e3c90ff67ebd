#pragma once

// A message of the run to the user (a message box, never a page): its own
// words and the database names it quotes, which it spells as they are.
// Only the run shows it (RunContext::inform), so the spelled text never
// reaches a writer.

#include <string>
#include <string_view>

#include "generate/name_escapes.h"

namespace kelo {

class RunMessage {
 public:
  RunMessage() = default;
  explicit RunMessage(std::string_view words) : text_(words) {}

  RunMessage& operator+=(std::string_view words) {
    text_ += words;
    return *this;
  }
  RunMessage& operator+=(const char* words) { return *this += std::string_view(words); }
  RunMessage& operator+=(const std::string& words) { return *this += std::string_view(words); }
  RunMessage& operator+=(const DbName& name) {
    text_ += name.spelling({});
    return *this;
  }
  template <class T>
  friend RunMessage operator+(RunMessage message, const T& more) {
    message += more;
    return message;
  }

 private:
  friend class RunContext;
  std::string text_;
};

}  // namespace kelo
