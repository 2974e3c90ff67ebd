/*
 * Runs FTP requests one at a time through an easy handle and a multi handle of its own, collecting
 * reply lines, body and error text for the caller. prepare() resets the easy handle and sets every
 * shared option; the caller adds its own options, then calls perform(). trust() replaces curl's CA
 * options with an SSL context callback, which installs one cached X509 store and a verify callback
 * that records the server certificate. The socket callbacks keep two lists, which perform() uses
 * to widen curl's wait. A cancel or a timeout drops the whole connection.
 */
#include "publish/curl_handle.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "publish/ftp_paths.h"

namespace kelo {

CurlTransfer::Handle::~Handle() {
  // The multi handle holds the open connection: it says QUIT as it goes,
  // and its socket callbacks still reach this handle.
  multi.reset();
  curl.reset();
}

CURLSH* CurlTransfer::Handle::newShare() {
  CURLSH* created = curl_share_init();
  // A null share from a failed init is returned as is; prepare() then skips CURLOPT_SHARE.
  if (created) curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  return created;
}

std::size_t CurlTransfer::Handle::onHeader(char* data, std::size_t size, std::size_t count, void* self) {
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  static_cast<Handle*>(self)->replies.push_back(line);
  return size * count;
}

std::size_t CurlTransfer::Handle::onBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* handle = static_cast<Handle*>(self);
  // fwrite counts whole items, so multiplying by size gives bytes; a short write returns less than
  // size*count, and curl treats that as a write error and ends the transfer.
  if (handle->download) return std::fwrite(data, size, count, handle->download.get()) * size;
  handle->body.append(data, size * count);
  return size * count;
}

std::size_t CurlTransfer::Handle::onRead(char* data, std::size_t size, std::size_t count, void* self) {
  std::FILE* upload = static_cast<Handle*>(self)->upload;
  // Returning 0 tells curl the data has ended, so a null upload sends an empty file.
  return upload ? std::fread(data, size, count, upload) : 0;
}

int CurlTransfer::Handle::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* handle = static_cast<Handle*>(self);
  // A nonzero return aborts with CURLE_ABORTED_BY_CALLBACK, which perform() answers by dropping
  // the connection; `cancel` must already be set by prepare().
  return handle->cancel->load() || (handle->interrupt && handle->interrupt->load()) ? 1 : 0;
}

curl_socket_t CurlTransfer::Handle::onOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
  const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
  if (socket != CURL_SOCKET_BAD) {
    // Each new socket goes into both lists in opening order, so open.front() is the control
    // connection.
    static_cast<Handle*>(self)->connecting.push_back(socket);
    static_cast<Handle*>(self)->open.push_back(socket);
  }
  return socket;
}

int CurlTransfer::Handle::onCloseSocket(void* self, curl_socket_t socket) {
  // Removes a closed socket from both lists, so perform() never waits on a closed descriptor.
  for (auto* list : {&static_cast<Handle*>(self)->connecting, &static_cast<Handle*>(self)->open})
    list->erase(std::remove(list->begin(), list->end(), socket), list->end());
  return ::close(socket);
}

X509_STORE* CurlTransfer::Handle::trustStore() {
  // The cached store is reused until trust() sees different files or a different folder and resets
  // it.
  if (trusted) return trusted.get();
  Store store(X509_STORE_new());
  if (!store) return nullptr;
  // The first file that fails stops the load and is named in `unreadable`; the null return makes
  // onSslContext fail with CURLE_SSL_CACERT_BADFILE.
  for (const auto& file : trustFiles)
    if (X509_STORE_load_file(store.get(), file.c_str()) != 1) {
      unreadable = "error setting certificate file: " + file;
      return nullptr;
    }
  if (!trustFolder.empty() && X509_STORE_load_path(store.get(), trustFolder.c_str()) != 1) {
    unreadable = "error setting certificate path: " + trustFolder;
    return nullptr;
  }
  // As curl sets its own: a certificate of the list vouches for itself.
  X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
  trusted = std::move(store);
  return trusted.get();
}

namespace {

// Where a TLS context keeps the handle that made it.
int handleIndex() {
  // A function-local static is set up once, so every context uses the same slot.
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

std::string subjectOf(X509* cert) {
  std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
  // Prints the subject in RFC 2253 form into a memory BIO; any failure gives an empty string.
  if (!out || X509_NAME_print_ex(out.get(), X509_get_subject_name(cert), 0, XN_FLAG_RFC2253) < 0) return {};
  char* text = nullptr;
  const long size = BIO_get_mem_data(out.get(), &text);
  return size > 0 ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// As `openssl x509 -fingerprint -sha256` shows it: AB:CD:...
std::string fingerprintOf(X509* cert) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (X509_digest(cert, EVP_sha256(), digest, &size) != 1) return {};
  std::string text;
  for (unsigned int i = 0; i < size; ++i) {
    char pair[4];
    // Only the first byte has no colon: SHA-256 gives 32 bytes, so 95 characters. ":AB" and its
    // terminator fill pair[4].
    std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : ":%02X", digest[i]);
    text += pair;
  }
  return text;
}

}  // namespace

int CurlTransfer::Handle::onVerify(int verdict, X509_STORE_CTX* context) {
  auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(context, SSL_get_ex_data_X509_STORE_CTX_idx()));
  // The handle is the pointer onSslContext stored in the SSL_CTX.
  auto* self = ssl ? static_cast<Handle*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), handleIndex())) : nullptr;
  X509* cert = X509_STORE_CTX_get_current_cert(context);
  // Depth 0 is the server's own certificate; its issuers are not recorded. The verdict is returned
  // unchanged, so OpenSSL's decision stands.
  if (self && cert && X509_STORE_CTX_get_error_depth(context) == 0) {
    self->peerSubject = subjectOf(cert);
    self->peerFingerprint = fingerprintOf(cert);
  }
  return verdict;
}

CURLcode CurlTransfer::Handle::onSslContext(CURL*, void* context, void* self) {
  X509_STORE* store = static_cast<Handle*>(self)->trustStore();
  if (!store) {
    // Clears the errors the failed loads left on OpenSSL's queue.
    ERR_clear_error();
    return CURLE_SSL_CACERT_BADFILE;
  }
  auto* ctx = static_cast<SSL_CTX*>(context);
  // set1 takes a reference of its own, so both the context and `trusted` hold the store.
  SSL_CTX_set1_cert_store(ctx, store);
  SSL_CTX_set_ex_data(ctx, handleIndex(), self);
  // Keeps the verify mode curl chose and only adds the callback.
  SSL_CTX_set_verify(ctx, SSL_CTX_get_verify_mode(ctx), &Handle::onVerify);
  return CURLE_OK;
}

void CurlTransfer::Handle::trust(const Job& job) {
  CURL* c = curl.get();
  std::vector<std::string> files = job.caFiles;
  std::string folder = job.caFolder;
  // What is not named is curl's own default, as curl would take it.
  char* builtIn = nullptr;
  // curl's compiled-in default file is used only when the job names none.
  if (files.empty() && curl_easy_getinfo(c, CURLINFO_CAINFO, &builtIn) == CURLE_OK && builtIn)
    files.emplace_back(builtIn);
  builtIn = nullptr;
  if (folder.empty() && curl_easy_getinfo(c, CURLINFO_CAPATH, &builtIn) == CURLE_OK && builtIn) folder = builtIn;
  // Comparing with the last request's list means an unchanged job keeps the store already read.
  if (files != trustFiles || folder != trustFolder) {
    trustFiles = std::move(files);
    trustFolder = std::move(folder);
    trusted.reset();
  }
  // The certificates are read once, at the first TLS connection, into a
  // store every later one shares: read by curl, the files (a whole system
  // bundle) would be read again for each data connection.
  curl_easy_setopt(c, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &Handle::onSslContext);
  curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, this);
}

void CurlTransfer::Handle::prepare(const Job& job, const std::string& path, const std::atomic<bool>& cancelFlag,
                                   const std::atomic<bool>* interruptFlag) {
  CURL* c = curl.get();
  // Clears the options the previous request set, including the caller's own, such as upload or
  // quote lists.
  curl_easy_reset(c);
  replies.clear();
  body.clear();
  refusal.clear();
  unreadable.clear();
  peerSubject.clear();
  peerFingerprint.clear();
  // Empties the buffer, so an earlier request's error text is not reported.
  error[0] = 0;
  cancel = &cancelFlag;
  interrupt = interruptFlag;
  const std::string url = "ftp://" + hostPart(job.url) + "/" + path;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_USERNAME, job.user.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, job.password.c_str());
  // NOCWD makes curl act on the full path in one command, with no CWD.
  curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
  curl_easy_setopt(c, CURLOPT_USE_SSL, useSsl);
  curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
  // A TLS 1.3 session is not one a data connection can resume on the FTP
  // servers that check it: FTP stays at TLS 1.2.
  curl_easy_setopt(c, CURLOPT_SSLVERSION,
                   static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
  if (share) curl_easy_setopt(c, CURLOPT_SHARE, share.get());
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  trust(job);
  // Without signals, curl cannot use SIGALRM for its DNS timeouts.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // A timeout of 0 or less keeps curl's defaults. With a timeout of 30, for example, connecting,
  // waiting for a reply, or moving under 1 byte/s for 30 seconds each end the request with
  // CURLE_OPERATION_TIMEDOUT.
  if (job.timeout > 0) {
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.timeout));
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, static_cast<long>(job.timeout));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(job.timeout));
  }
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Handle::onHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Handle::onBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
  // The progress callback, and with it the cancel check, runs only when NOPROGRESS is 0.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Handle::onProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, &Handle::onOpenSocket);
  curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, this);
  curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, &Handle::onCloseSocket);
  curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, this);
}

CURLcode CurlTransfer::Handle::perform() {
  CURLM* m = multi.get();
  CURL* c = curl.get();
  // The easy handle belongs to the multi only for this request and is removed after the loop.
  if (curl_multi_add_handle(m, c) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode result = CURLE_OK;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(m, &running) != CURLM_OK) {
      result = CURLE_SEND_ERROR;
      break;
    }
    // No running transfer means this request is done; its result comes from the DONE message for
    // this easy handle.
    if (running == 0) {
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(m, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == c) result = message->data.result;
      break;
    }
    std::vector<curl_waitfd> extra;
    // Sockets still connecting are watched for writability, since curl's own wait leaves them out.
    for (const curl_socket_t socket : connecting) extra.push_back(curl_waitfd{socket, CURL_WAIT_POLLOUT, 0});
    // While a data connection is open and curl waits on it alone (as it
    // does while the connection's TLS is being set up), the server's reply
    // on the control connection would wait for curl's timer: it is watched.
    if (open.size() > 1 && connecting.empty()) {
      fd_set reads, writes, errors;
      FD_ZERO(&reads);
      FD_ZERO(&writes);
      FD_ZERO(&errors);
      int highest = -1;
      const curl_socket_t control = open.front();
      // The control socket is added only if curl is not already reading it; the FD_SETSIZE check
      // keeps FD_ISSET within the set.
      if (curl_multi_fdset(m, &reads, &writes, &errors, &highest) == CURLM_OK && control < FD_SETSIZE &&
          !FD_ISSET(control, &reads))
        extra.push_back(curl_waitfd{control, CURL_WAIT_POLLIN, 0});
    }
    // Waits at most 1000 ms, after which the loop runs curl_multi_perform again.
    if (curl_multi_wait(m, extra.data(), static_cast<unsigned>(extra.size()), 1000, nullptr) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
    // A socket that became writable (or failed) is connected: curl's own
    // wait covers it from now on.
    for (const auto& fd : extra)
      if (fd.revents != 0) connecting.erase(std::remove(connecting.begin(), connecting.end(), fd.fd), connecting.end());
  }
  curl_multi_remove_handle(m, c);
  if (result == CURLE_ABORTED_BY_CALLBACK || result == CURLE_OPERATION_TIMEDOUT) dropConnection();
  // The certificate file that could not be read is named, as curl names its own.
  if (!unreadable.empty()) std::snprintf(error, sizeof error, "%s", unreadable.c_str());
  return result;
}

void CurlTransfer::Handle::dropConnection() {
  // Shutting the sockets down first means the multi cleanup can neither send QUIT nor wait on an
  // answer over them.
  for (const curl_socket_t socket : open) ::shutdown(socket, SHUT_RDWR);
  // A fresh multi handle holds no connection, so the next perform() connects and logs on again.
  multi.reset(curl_multi_init());
  open.clear();
  connecting.clear();
}

std::string CurlTransfer::Handle::lastReply() const {
  // A refusal set by a caller takes precedence over the recorded lines.
  if (!refusal.empty()) return refusal;
  // Searches from the newest line for one that starts with a digit and has at least three
  // characters, so a last line without a code is passed over for the "550 ..." before it.
  for (auto it = replies.rbegin(); it != replies.rend(); ++it)
    if (it->size() >= 3 && std::isdigit(static_cast<unsigned char>((*it)[0]))) return *it;
  return {};
}

}  // namespace kelo
