#pragma once

#include <cstddef>

#include "startup/update_check.h"

namespace kelo {

// Fetches http and https documents with libcurl: certificates checked, at
// most a few redirects (to http or https only), a whole-transfer time limit
// and a size cap; an HTTP status of 400 or more is a failure.
class HttpFetcher : public DocumentFetcher {
 public:
  explicit HttpFetcher(long timeoutSeconds = 20, std::size_t maxBytes = 64 * 1024)
      : timeoutSeconds_(timeoutSeconds), maxBytes_(maxBytes) {}
  std::optional<std::string> fetch(const std::string& address) override;

 private:
  long timeoutSeconds_;
  std::size_t maxBytes_;
};

}  // namespace kelo
