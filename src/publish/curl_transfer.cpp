#include "publish/curl_transfer.h"

#include <curl/curl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "publish/ftp_paths.h"
#include "publish/listing.h"

namespace kelo {
namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void ensureCurl() { static CurlGlobal global; }

struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

const char* const kTrustAdvice =
    "To trust the server's certificate, name its PEM file in the CURL_CA_BUNDLE or SSL_CERT_FILE variable "
    "(or with kelogen --publish --ca-file FILE), or add it to the system's certificates.";

bool droppedConnection(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_WEIRD_PASV_REPLY:
      return true;
    default:
      return false;
  }
}

bool refusedByServer(CURLcode code) {
  switch (code) {
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
      return true;
    default:
      return false;
  }
}

bool certificateFailure(CURLcode code) {
  return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
         code == CURLE_SSL_CONNECT_ERROR || code == CURLE_SSL_ISSUER_ERROR ||
         code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
}

}  // namespace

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
  std::FILE* upload = nullptr;  // the caller's, open while a PUT runs
  File download;
  const std::atomic<bool>* cancel = nullptr;
  // The reply with which the server refused a quoted command.
  std::string refusal;
  // Sockets opened and not yet seen writable: connections under way.
  std::vector<curl_socket_t> connecting;

  Handle() = default;
  static CURLSH* newShare() {
    CURLSH* created = curl_share_init();
    if (created) curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    return created;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    // The multi handle holds the open connection: it says QUIT as it goes,
    // and its socket callbacks still reach this handle.
    multi.reset();
    curl.reset();
  }

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    static_cast<Handle*>(self)->replies.push_back(line);
    return size * count;
  }
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* handle = static_cast<Handle*>(self);
    if (handle->download) return std::fwrite(data, size, count, handle->download.get()) * size;
    handle->body.append(data, size * count);
    return size * count;
  }
  static std::size_t onRead(char* data, std::size_t size, std::size_t count, void* self) {
    return std::fread(data, size, count, static_cast<Handle*>(self)->upload);
  }
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Handle*>(self)->cancel->load() ? 1 : 0;
  }
  static curl_socket_t onOpenSocket(void* self, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t socket = ::socket(address->family, address->socktype, address->protocol);
    if (socket != CURL_SOCKET_BAD) static_cast<Handle*>(self)->connecting.push_back(socket);
    return socket;
  }
  static int onCloseSocket(void* self, curl_socket_t socket) {
    auto& open = static_cast<Handle*>(self)->connecting;
    open.erase(std::remove(open.begin(), open.end(), socket), open.end());
    return ::close(socket);
  }

  // The options every request shares; the caller adds its own.
  void prepare(const Job& job, const std::string& path, const std::atomic<bool>& cancelFlag) {
    CURL* c = curl.get();
    curl_easy_reset(c);
    replies.clear();
    body.clear();
    refusal.clear();
    error[0] = 0;
    cancel = &cancelFlag;
    const std::string url = "ftp://" + hostPart(job.url) + "/" + path;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, job.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, job.password.c_str());
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    // A TLS 1.3 session is not one a data connection can resume on the FTP
    // servers that check it: FTP stays at TLS 1.2.
    curl_easy_setopt(c, CURLOPT_SSLVERSION,
                     static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    if (share) curl_easy_setopt(c, CURLOPT_SHARE, share.get());
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, job.caFile.c_str());
    if (!job.caFolder.empty()) curl_easy_setopt(c, CURLOPT_CAPATH, job.caFolder.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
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
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Handle::onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, &Handle::onOpenSocket);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, &Handle::onCloseSocket);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, this);
  }

  // Runs the prepared request to its end.
  CURLcode perform() {
    CURLM* m = multi.get();
    CURL* c = curl.get();
    if (curl_multi_add_handle(m, c) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    for (;;) {
      int running = 0;
      if (curl_multi_perform(m, &running) != CURLM_OK) {
        result = CURLE_SEND_ERROR;
        break;
      }
      if (running == 0) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m, &left))
          if (message->msg == CURLMSG_DONE && message->easy_handle == c) result = message->data.result;
        break;
      }
      std::vector<curl_waitfd> extra;
      for (const curl_socket_t socket : connecting) extra.push_back(curl_waitfd{socket, CURL_WAIT_POLLOUT, 0});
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
    return result;
  }

  // The server's last reply line, for the messages.
  std::string lastReply() const {
    if (!refusal.empty()) return refusal;
    for (auto it = replies.rbegin(); it != replies.rend(); ++it)
      if (it->size() >= 3 && std::isdigit(static_cast<unsigned char>((*it)[0]))) return *it;
    return {};
  }
};

CurlTransfer::CurlTransfer() {
  ensureCurl();
  // The variables curl's and OpenSSL's own tools read, so a certificate is
  // trusted here the way it is there.
  for (const char* name : {"CURL_CA_BUNDLE", "SSL_CERT_FILE"})
    if (const char* value = std::getenv(name); value && *value) {
      caFile_ = value;
      break;
    }
  if (const char* value = std::getenv("SSL_CERT_DIR"); value && *value) caFolder_ = value;
  worker_ = std::thread([this] { run(); });
}

CurlTransfer::~CurlTransfer() { stop(); }

void CurlTransfer::stop() {
  {
    std::lock_guard lock(jobMutex_);
    stopping_ = true;
    cancelRequested_ = true;
  }
  jobReady_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void CurlTransfer::execute(const FtpCommand& command) {
  begin();
  if (breaksCommandLine(command.first) || breaksCommandLine(command.second)) {
    finishError(kCodeBadName, transferCodeText(kCodeBadName));
    return;
  }
  if (command.verb == FtpVerb::Cd && command.first.empty()) {
    finishError(kCodeEmptyArgument, transferCodeText(kCodeEmptyArgument));
    return;
  }
  {
    std::lock_guard lock(jobMutex_);
    cancelRequested_ = false;
    job_ = Job{command, url(), userName(), password(), requestTimeout(), caFile_, caFolder_};
  }
  jobReady_.notify_all();
}

void CurlTransfer::cancel() {
  if (stillExecuting()) cancelRequested_ = true;
}

std::string CurlTransfer::loginFolder() const {
  std::lock_guard lock(folderMutex_);
  return loginFolder_;
}

void CurlTransfer::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(jobMutex_);
      jobReady_.wait(lock, [this] { return stopping_ || job_.has_value(); });
      if (stopping_) break;
      job = std::move(*job_);
      job_.reset();
    }
    perform(job);
  }
  handle_.reset();  // sends QUIT on an open connection
}

void CurlTransfer::fail(int curlCode, const std::string& what) {
  const auto code = static_cast<CURLcode>(curlCode);
  const std::string serverText = handle_ ? handle_->lastReply() : std::string();
  const std::string curlText = handle_ && handle_->error[0] ? handle_->error : curl_easy_strerror(code);
  if (code == CURLE_ABORTED_BY_CALLBACK && cancelRequested_) {
    finishQuietly();
    return;
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    finishError(kCodeTimeout, transferCodeText(kCodeTimeout) + " (" + curlText + ")");
    return;
  }
  if (certificateFailure(code)) {
    finishError(kCodeCertificate,
                transferCodeText(kCodeCertificate) + " (" + curlText + ") " + kTrustAdvice);
    return;
  }
  if (!loggedOn_) {
    if (code == CURLE_LOGIN_DENIED) {
      finishError(kCodeLoginRefused, serverText.empty() ? transferCodeText(kCodeLoginRefused) : serverText);
    } else if (code == CURLE_COULDNT_RESOLVE_HOST) {
      finishError(kCodeHostNotFound, transferCodeText(kCodeHostNotFound) + " (" + curlText + ")");
    } else if (droppedConnection(code)) {
      finishError(kCodeCannotConnect, transferCodeText(kCodeCannotConnect) + " (" + curlText + ")");
    } else {
      finishError(kCodeTransferFailed, curlText);
    }
    handle_.reset();
    return;
  }
  if (refusedByServer(code)) {
    finishError(kCodeRefused, serverText.empty() ? what + ": " + curlText : serverText);
    return;
  }
  if (droppedConnection(code) || code == CURLE_LOGIN_DENIED) {
    loggedOn_ = false;
    handle_.reset();
    finishError(kCodeConnectionAborted, transferCodeText(kCodeConnectionAborted) + " (" + curlText + ")", true);
    return;
  }
  finishError(kCodeTransferFailed, serverText.empty() ? curlText : serverText);
}

bool CurlTransfer::logOn(const Job& job) {
  post(kStateResolving);
  post(kStateResolved);
  post(kStateConnecting);
  if (!handle_) handle_ = std::make_unique<Handle>();
  handle_->prepare(job, "", cancelRequested_);
  CURL* c = handle_->curl.get();
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  const CURLcode code = handle_->perform();
  if (code != CURLE_OK) {
    fail(code, "log on");
    return false;
  }
  const char* entry = nullptr;
  curl_easy_getinfo(c, CURLINFO_FTP_ENTRY_PATH, &entry);
  cwd_ = entry && *entry == '/' ? std::string(entry) : "/";
  {
    std::lock_guard lock(folderMutex_);
    loginFolder_ = cwd_;
  }
  loggedOn_ = true;
  useMlsd_ = true;
  renames_ = true;
  post(kStateConnected);
  return true;
}

void CurlTransfer::perform(const Job& job) {
  if (job.command.verb == FtpVerb::Close) return close();
  if (cancelRequested_) {
    finishQuietly();
    return;
  }
  if (!loggedOn_ && !logOn(job)) return;
  post(kStateRequesting);
  switch (job.command.verb) {
    case FtpVerb::Dir: return list(job);
    case FtpVerb::Cd:
    case FtpVerb::CdUp: return changeFolder(job);
    case FtpVerb::MkDir:
    case FtpVerb::RmDir:
    case FtpVerb::Delete:
    case FtpVerb::Rename:
    case FtpVerb::Size: return quoteCommand(job);
    case FtpVerb::Put: return put(job);
    case FtpVerb::Get: return get(job);
    case FtpVerb::Close: return close();
  }
}

void CurlTransfer::succeeded(std::string reply) {
  post(kStateReceiving);
  post(kStateResponseReceived);
  finishOk(std::move(reply));
}

void CurlTransfer::close() {
  post(kStateDisconnecting);
  handle_.reset();  // curl says QUIT as it closes the connection
  loggedOn_ = false;
  post(kStateDisconnected);
  finishOk({});
}

int CurlTransfer::quote(const Job& job, const std::vector<std::string>& lines) {
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  h.prepare(job, "", cancelRequested_);
  // "*" lets a command fail without curl closing the connection over it:
  // the refusal is read from the replies instead.
  Slist list;
  for (const auto& line : lines) list.reset(curl_slist_append(list.release(), ("*" + line).c_str()));
  curl_easy_setopt(c, CURLOPT_QUOTE, list.get());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  post(kStateRequestSent);
  const CURLcode code = h.perform();
  curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
  if (code != CURLE_OK) return code;
  for (const auto& reply : h.replies)
    if (reply.size() >= 4 && (reply[0] == '4' || reply[0] == '5') && reply[3] == ' ') {
      h.refusal = reply;
      return CURLE_QUOTE_ERROR;
    }
  return CURLE_OK;
}

void CurlTransfer::list(const Job& job) {
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  for (int attempt = 0; attempt < 2; ++attempt) {
    h.prepare(job, urlPath(c, cwd_, true), cancelRequested_);
    if (useMlsd_) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "MLSD");
    post(kStateRequestSent);
    const CURLcode code = h.perform();
    if (code != CURLE_OK) {
      const std::string last = h.lastReply();
      // A server without MLSD says 500 or 502: list the old way.
      if (useMlsd_ && (last.rfind("500", 0) == 0 || last.rfind("502", 0) == 0)) {
        useMlsd_ = false;
        continue;
      }
      return fail(code, "DIR");
    }
    return succeeded(listingReply(useMlsd_ ? parseMlsd(h.body) : parseList(h.body)));
  }
  fail(CURLE_FTP_COULDNT_RETR_FILE, "DIR");
}

void CurlTransfer::changeFolder(const Job& job) {
  const FtpCommand& command = job.command;
  const std::vector<std::string> lines =
      command.verb == FtpVerb::Cd ? std::vector<std::string>{"CWD " + resolvePath(cwd_, command.first), "PWD"}
                                  : std::vector<std::string>{"CWD " + cwd_, "CDUP", "PWD"};
  const CURLcode code = static_cast<CURLcode>(quote(job, lines));
  if (code != CURLE_OK) return fail(code, command.text());
  // The folder counts as the server names it.
  const auto& replies = handle_->replies;
  for (auto it = replies.rbegin(); it != replies.rend(); ++it)
    if (auto folder = pwdReply(*it)) {
      cwd_ = *folder;
      break;
    }
  succeeded();
}

void CurlTransfer::quoteCommand(const Job& job) {
  const FtpCommand& command = job.command;
  std::string name = command.first;
  if (command.verb == FtpVerb::RmDir && name.size() > 1 && name.back() == '/') name.pop_back();
  const std::string path = resolvePath(cwd_, name);
  std::vector<std::string> lines;
  switch (command.verb) {
    case FtpVerb::MkDir: lines = {"MKD " + path}; break;
    case FtpVerb::RmDir: lines = {"RMD " + path}; break;
    case FtpVerb::Delete: lines = {"DELE " + path}; break;
    case FtpVerb::Rename: lines = {"RNFR " + path, "RNTO " + resolvePath(cwd_, command.second)}; break;
    default: lines = {"TYPE I", "SIZE " + path}; break;
  }
  const CURLcode code = static_cast<CURLcode>(quote(job, lines));
  if (code != CURLE_OK) return fail(code, command.text());
  if (command.verb != FtpVerb::Size) return succeeded();
  std::string digits;
  const auto& replies = handle_->replies;
  for (auto it = replies.rbegin(); it != replies.rend(); ++it)
    if (it->rfind("213 ", 0) == 0) {
      digits = it->substr(4);
      break;
    }
  while (!digits.empty() && !std::isdigit(static_cast<unsigned char>(digits.back()))) digits.pop_back();
  succeeded(digits);
}

int CurlTransfer::store(const Job& job, std::FILE* file, std::uintmax_t size, const std::string& target,
                        bool rename) {
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  std::rewind(file);
  const std::string side = sideName(target);
  h.prepare(job, urlPath(c, rename ? side : target, false), cancelRequested_);
  h.upload = file;
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &Handle::onRead);
  curl_easy_setopt(c, CURLOPT_READDATA, &h);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  // After a whole transfer only; "*": a refused rename is read from the
  // replies, with the connection kept.
  Slist after;
  std::vector<std::string> lines;
  if (job.command.ownerOnly) lines.push_back("*SITE CHMOD 600 " + (rename ? side : target));
  if (rename) lines.insert(lines.end(), {"*RNFR " + side, "*RNTO " + target});
  for (const auto& line : lines) after.reset(curl_slist_append(after.release(), line.c_str()));
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, after.get());
  post(kStateRequestSent);
  const CURLcode code = h.perform();
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
  h.upload = nullptr;
  if (code != CURLE_OK) {
    // The server may hold an empty or partial side file: taken away while
    // the connection holds, and the reason of the failure kept. The page
    // itself was never touched.
    const bool connectionHolds = !droppedConnection(code) && code != CURLE_ABORTED_BY_CALLBACK &&
                                 code != CURLE_OPERATION_TIMEDOUT && !certificateFailure(code);
    if (rename && connectionHolds) {
      const auto replies = h.replies;
      const std::string error = h.error;
      quote(job, {"DELE " + side});
      h.replies = replies;
      h.refusal.clear();
      std::snprintf(h.error, sizeof h.error, "%s", error.c_str());
    }
    return code;
  }
  if (!rename) return CURLE_OK;
  if (lastReplyCode(h.replies) / 100 == 2) return CURLE_OK;
  // The server does not rename: the side file goes and the file is sent
  // straight to its name, from now on.
  renames_ = false;
  quote(job, {"DELE " + side});
  return store(job, file, size, target, false);
}

void CurlTransfer::put(const Job& job) {
  const FtpCommand& command = job.command;
  File file(std::fopen(command.first.c_str(), "rb"));
  std::error_code ec;
  const auto size = std::filesystem::file_size(command.first, ec);
  if (!file || ec || std::filesystem::is_directory(command.first)) {
    finishError(kCodeLocalFile, transferCodeText(kCodeLocalFile) + " (" + command.first + ")");
    return;
  }
  const CURLcode code =
      static_cast<CURLcode>(store(job, file.get(), size, resolvePath(cwd_, command.second), renames_));
  if (code != CURLE_OK) return fail(code, command.text());
  succeeded();
}

void CurlTransfer::get(const Job& job) {
  const FtpCommand& command = job.command;
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  // Into a side file first, so a failed or cancelled GET leaves an
  // existing local file as it was.
  const std::string part = command.second + ".part";
  h.prepare(job, urlPath(c, resolvePath(cwd_, command.first), false), cancelRequested_);
  h.download.reset(std::fopen(part.c_str(), "wb"));
  if (!h.download) {
    finishError(kCodeLocalFile, transferCodeText(kCodeLocalFile) + " (" + command.second + ")");
    return;
  }
  post(kStateRequestSent);
  const CURLcode code = h.perform();
  const bool closed = std::fclose(h.download.release()) == 0;
  std::error_code ec;
  if (code != CURLE_OK) {
    std::filesystem::remove(part, ec);
    return fail(code, command.text());
  }
  if (closed) std::filesystem::rename(part, command.second, ec);
  if (!closed || ec) {
    std::filesystem::remove(part, ec);
    finishError(kCodeLocalFile, transferCodeText(kCodeLocalFile) + " (" + command.second + ")");
    return;
  }
  succeeded();
}

}  // namespace kelo
