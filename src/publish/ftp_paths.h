#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>
#include <vector>

namespace kelo {

// How the curl transfer names remote files and reads the server's replies.

// "ftp://host:21/x", "host:21", "host" all give "host:21" / "host".
std::string hostPart(std::string url);
// A path made absolute against the current folder, "." and ".." folded.
std::string resolvePath(const std::string& cwd, const std::string& name);
// The quoted folder of a "257 "/x" is the current directory." reply.
std::optional<std::string> pwdReply(const std::string& line);
// A path as the URL of a request spells it: "%2F" first so that curl sends
// it whole and absolute, each piece escaped.
std::string urlPath(CURL* curl, const std::string& absolute, bool folder);
// The side name a file is sent under before it is renamed into place: in
// the same folder, keeping its extension, so that the web server never
// shows a half-sent page's source.
std::string sideName(const std::string& target);
// The code of the server's last reply, 0 when there is none.
int lastReplyCode(const std::vector<std::string>& replies);

}  // namespace kelo
