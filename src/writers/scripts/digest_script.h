#pragma once

#include <string_view>

namespace kelo {

class RunContext;

// The browser's digest of a text (keloDigest, MD5 as PHP's md5 takes it),
// carried under media/site: the PHP edit form loads it when it carries a
// value as a digest, to tell whether the visitor changed that value.
inline constexpr std::string_view kDigestScript = "kelo_digest.js";

void writeDigestScript(RunContext& run);

}  // namespace kelo
