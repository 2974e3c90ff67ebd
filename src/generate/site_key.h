#pragma once

// The site's own secret: the key of the log-in fingerprints the sessions
// keep (a keyed hash over the user's ID, name and password). It is written
// into the connection includes, made from the system's random source the
// first time a site is generated into a folder and read back from the
// folder's connection includes on every later run, so the sessions of the
// folder's applications stay valid across runs and agree with each other.
// The user's data folder keeps one key per log-in scope (server and
// database), so applications generated into other folders on the same login
// table share the key and so the log-in.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelo {

class RunContext;

// 64 hex digits.
using SiteKey = std::string;

// The key a connection include's text holds, or nothing.
std::optional<SiteKey> siteKeyIn(std::string_view includeText);

// The key of the folder's connection includes: the project's own first,
// then the administration pages', then any other project's; else the one
// the user's data folder keeps for the log-in scope; else a new one, kept
// there for the scope.
SiteKey siteKeyFor(const std::filesystem::path& outputDir, const std::string& ownInclude,
                   const std::string& loginScope);

// A new key from the system's random source.
SiteKey newSiteKey();

}  // namespace kelo
