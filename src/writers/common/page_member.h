// The frame member most pages start from.
#pragma once

#include <string>

#include "generate/page_frame.h"

namespace kelo {

// A page named after the project ("<base><suffix>"), with the base name in
// its title before titleWord, that asks overwritePrompt ("File Exists")
// before replacing a copy already there. The writer adds its preamble, head
// and body.
PageMember projectPageMember(std::string suffix, std::string titleWord, std::string overwritePrompt,
                             BodyTag bodyTag);

}  // namespace kelo
