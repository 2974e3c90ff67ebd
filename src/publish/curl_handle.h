#pragma once

// The curl transfer's own handle (curl_transfer.h), for its sources only.

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "publish/curl_transfer.h"

namespace kelo {

// A TLS failure of the certificate or of trusting it.
inline bool certificateFailure(CURLcode code) {
  return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
         code == CURLE_SSL_CONNECT_ERROR || code == CURLE_SSL_ISSUER_ERROR ||
         code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
}

// One curl handle with what a request collects: the server's reply lines,
// the body and the error text. Requests run through a multi handle of its
// own, which keeps the connection from request to request and lets the wait
// include the sockets curl is still connecting: curl's own wait leaves out a
// data connection that is being opened, and would sleep up to a second
// before it looks again.
struct CurlTransfer::Handle {
  struct ShareDeleter {
    void operator()(CURLSH* share) const { curl_share_cleanup(share); }
  };
  struct Deleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
  };
  struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
  };
  struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };
  using Slist = std::unique_ptr<curl_slist, SlistDeleter>;
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  using File = std::unique_ptr<std::FILE, FileCloser>;

  // The TLS sessions, kept apart from the handle's options so that every
  // request's data connection resumes the control connection's session:
  // servers that require it (vsftpd's require_ssl_reuse) refuse any other.
  // Declared first, so it goes last.
  std::unique_ptr<CURLSH, ShareDeleter> share{newShare()};
  std::unique_ptr<CURL, Deleter> curl{curl_easy_init()};
  std::unique_ptr<CURLM, MultiDeleter> multi{curl_multi_init()};
  std::vector<std::string> replies;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  std::FILE* upload = nullptr;  // the caller's, open while a PUT runs; none: an empty file
  File download;
  const std::atomic<bool>* cancel = nullptr;
  const std::atomic<bool>* interrupt = nullptr;  // a signal's flag, checked beside `cancel`
  // The reply with which the server refused a quoted command.
  std::string refusal;
  // Sockets opened and not yet seen writable: connections under way.
  std::vector<curl_socket_t> connecting;
  // Every socket open, the oldest first: the control connection's.
  std::vector<curl_socket_t> open;
  struct StoreDeleter {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
  };
  using Store = std::unique_ptr<X509_STORE, StoreDeleter>;
  std::vector<std::string> trustFiles;
  std::string trustFolder;
  Store trusted;
  std::string unreadable;  // what trustStore() could not read, said as the error
  // The server's own certificate as the last TLS connection presented it,
  // for the message that refuses it: its subject and SHA-256 fingerprint.
  std::string peerSubject;
  std::string peerFingerprint;
  // TLS for control and data (the log-on's first try, and a TLS session),
  // or none (a server that refused it).
  long useSsl = CURLUSESSL_ALL;

  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle();
  static CURLSH* newShare();

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t onRead(char* data, std::size_t size, std::size_t count, void* self);
  // Gives the connection the store of the certificates to trust.
  static CURLcode onSslContext(CURL*, void* context, void* self);
  // Notes the server's certificate as OpenSSL checks it; its verdict stays.
  static int onVerify(int verdict, X509_STORE_CTX* context);
  // The job's certificate files and folder (none: curl's own) are those
  // trusted, in one store kept from connection to connection.
  void trust(const Job& job);
  // The store, read when first asked; none when a file could not be read.
  X509_STORE* trustStore();
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  static curl_socket_t onOpenSocket(void* self, curlsocktype, curl_sockaddr* address);
  static int onCloseSocket(void* self, curl_socket_t socket);

  // The options every request shares; the caller adds its own.
  void prepare(const Job& job, const std::string& path, const std::atomic<bool>& cancelFlag,
               const std::atomic<bool>* interruptFlag);
  // Runs the prepared request to its end. A request abandoned (a cancel) or
  // timed out may leave the server's answer on its way: its connection is
  // dropped, so no later command reads that answer as its own.
  CURLcode perform();
  // Closes the connection as a lost one (no QUIT waits for an answer); the
  // next request opens a new one and logs on as before.
  void dropConnection();
  // The server's last reply line, for the messages.
  std::string lastReply() const;
};

}  // namespace kelo
