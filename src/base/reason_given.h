#pragma once

// A failure's message with the reason the server or the system gave for it,
// in a paragraph of its own, as every failure box words it.

#include <string>
#include <string_view>

namespace kelo {

// The message, then "The reason given: " and the reason, when there is one;
// the message alone when the reason is empty.
std::string withReasonGiven(std::string message, std::string_view reason);

}  // namespace kelo
