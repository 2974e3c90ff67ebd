#pragma once

#include <string>

namespace kelo {

// A file of the generated site as an upload job sends it: the folder it
// sits in, relative to the site and "/"-separated ("" for the site itself),
// and its bare name. The same folder serves locally and on the server.
struct UploadFile {
  std::string folder;
  std::string name;
  bool operator==(const UploadFile&) const = default;
};

}  // namespace kelo
