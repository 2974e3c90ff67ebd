// The frame member most pages start from.
#pragma once

#include <string>

#include "generate/page_frame.h"

namespace kelo {

class RunContext;

// A page named after the project ("<base><suffix>"), with the base name in
// its title before titleWord, that asks overwritePrompt ("File Exists")
// before replacing a copy already there. The writer adds its preamble, head
// and body.
PageMember projectPageMember(std::string suffix, std::string titleWord, std::string overwritePrompt,
                             BodyTag bodyTag);

// A page that reports what its script did to a record: the same, but
// without the base name in its title, with the plain body tag and with the
// style sheet linked in its head. The writer adds its preamble and body.
PageMember resultPageMember(const RunContext& run, std::string suffix, std::string titleWord,
                            std::string overwritePrompt);

}  // namespace kelo
