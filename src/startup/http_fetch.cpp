/*
 * Downloads one http or https document into memory through libcurl's easy interface. fetch sets up
 * a fresh handle on each call, and collect appends each received chunk to a Sink whose byte cap
 * ends the transfer once exceeded. A curl error or an overflow both give nullopt.
 */
#include "startup/http_fetch.h"

#include <curl/curl.h>

#include <memory>

namespace kelo {

namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlGlobal() { curl_global_cleanup(); }
};

struct CurlCleanup {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

struct Sink {
  std::string text;
  std::size_t cap;
  bool overflow = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  // Returning fewer bytes than offered makes libcurl abort the transfer; overflow records that the
  // cap, not the network, ended it.
  if (sink->text.size() + n > sink->cap) {
    sink->overflow = true;
    return 0;  // ends the transfer
  }
  sink->text.append(data, n);
  return n;
}

}  // namespace

std::optional<std::string> HttpFetcher::fetch(const std::string& address) {
  // A function-local static, so libcurl's global set-up runs once, on the first fetch, and its
  // clean-up at program exit.
  static CurlGlobal global;
  std::unique_ptr<CURL, CurlCleanup> curl(curl_easy_init());
  if (!curl) return std::nullopt;
  Sink sink{{}, maxBytes_};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, address.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeoutSeconds_);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds_);
  // Timeouts must not use signals, because fetch may run on a worker thread started by std::async
  // in update_check's fetchDocument.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  if (curl_easy_perform(c) != CURLE_OK || sink.overflow) return std::nullopt;
  return std::move(sink.text);
}

}  // namespace kelo
