#pragma once

#include <string>
#include <string_view>

namespace kelo {

class RunContext;

// «base»_menu«ext»: the start page of the generated application, a welcome
// table under the navigation bar. It also gives a new visitor privilege 0.
void writeMenuPage(RunContext& run);

// The text with its first letter upper-cased ("acme corp" gives "Acme
// corp"). Only an ASCII letter changes; a text starting with any other
// character is returned as it is.
std::string capitalize(std::string_view text);

}  // namespace kelo
