/*
 * Adds the reason a server or the system gave, as its own paragraph.
 */
#include "base/reason_given.h"

namespace kelo {

std::string withReasonGiven(std::string message, std::string_view reason) {
  if (!reason.empty()) message.append("\r\n\r\nThe reason given: ").append(reason);
  return message;
}

}  // namespace kelo
