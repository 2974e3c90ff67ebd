#pragma once

#include <string>
#include <string_view>

namespace kelo {

// A file of the generated site as an upload job sends it: the folder it
// sits in, relative to the site and "/"-separated ("" for the site itself),
// and its bare name. The same folder serves locally and on the server.
struct UploadFile {
  std::string folder;
  std::string name;
  bool operator==(const UploadFile&) const = default;
};

// The site's connection includes hold the database password: on the server
// they are readable by their owner (the web server's user on most hosts)
// only, from their first byte on.
inline bool holdsConnection(std::string_view name) {
  return name.ends_with("_connect.php") || name.ends_with("_connect.asp");
}

}  // namespace kelo
