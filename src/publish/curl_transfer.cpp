#include "publish/curl_transfer.h"

#include <curl/curl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/text.h"
#include "publish/curl_handle.h"
#include "publish/ftp_paths.h"
#include "publish/listing.h"

namespace kelo {
namespace {

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void ensureCurl() { static CurlGlobal global; }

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

// What requires TLS for this log-on, said in the refusal; empty: nothing
// does, and a server without TLS is logged on to in plain FTP.
std::string tlsRequirement(const std::string& url, const std::string& requiredBecause) {
  if (const auto end = url.find("://"); end != std::string::npos) {
    const std::string scheme = lowerAscii(url.substr(0, end));
    if (scheme == "ftps" || scheme == "ftpes") return "the server address begins with " + scheme + "://";
  }
  return requiredBecause;
}

// True when the path is the system's own store of trusted certificates
// (curl's or OpenSSL's default): many environments name it in the
// variables, which then ask for nothing the system does not trust anyway.
bool systemStore(const std::string& path, bool folder) {
  std::vector<std::string> defaults;
  if (CURL* probe = curl_easy_init()) {
    char* info = nullptr;
    if (curl_easy_getinfo(probe, folder ? CURLINFO_CAPATH : CURLINFO_CAINFO, &info) == CURLE_OK && info)
      defaults.emplace_back(info);
    curl_easy_cleanup(probe);
  }
  defaults.emplace_back(folder ? X509_get_default_cert_dir() : X509_get_default_cert_file());
  for (const auto& store : defaults) {
    std::error_code ec;
    if (std::filesystem::equivalent(path, store, ec)) return true;
  }
  return false;
}

}  // namespace

CurlTransfer::CurlTransfer() {
  ensureCurl();
  // The variables curl's and OpenSSL's own tools read, so a certificate is
  // trusted here the way it is there.
  // Naming certificates of one's own asks for TLS: a server that refuses
  // it is refused.
  for (const char* name : {"CURL_CA_BUNDLE", "SSL_CERT_FILE"})
    if (const char* value = std::getenv(name); value && *value) {
      caFiles_.emplace_back(value);
      if (tlsRequiredBecause_.empty() && !systemStore(value, false))
        tlsRequiredBecause_ = std::string(name) + " names certificates to trust";
    }
  if (const char* value = std::getenv("SSL_CERT_DIR"); value && *value) {
    caFolder_ = value;
    if (tlsRequiredBecause_.empty() && !systemStore(caFolder_, true))
      tlsRequiredBecause_ = "SSL_CERT_DIR names a folder of certificates to trust";
  }
  worker_ = std::thread([this] { run(); });
}

CurlTransfer::~CurlTransfer() { stop(); }

void CurlTransfer::stop() {
  {
    std::lock_guard lock(jobMutex_);
    stopping_ = true;
    cancelRequested_ = true;
    stopRequested_ = true;
  }
  jobReady_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void CurlTransfer::execute(const FtpCommand& command) {
  begin();
  const bool namesBreak = std::any_of(command.names.begin(), command.names.end(),
                                     [](const std::string& name) { return breaksCommandLine(name); });
  if (breaksCommandLine(command.first) || breaksCommandLine(command.second) || namesBreak) {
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
    job_ = Job{command, url(), userName(), password(), requestTimeout(), caFiles_, caFolder_, tlsRequiredBecause_};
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
  // The server's last word, when it refused: a success ("226 Transfer
  // complete.") ending a request that failed here (a file that changed
  // while it was read) is no reason, and curl's own says what went wrong.
  std::string serverText = handle_ ? handle_->lastReply() : std::string();
  if (!serverText.empty() && (serverText[0] == '1' || serverText[0] == '2' || serverText[0] == '3'))
    serverText.clear();
  const std::string curlText = handle_ && handle_->error[0] ? handle_->error : curl_easy_strerror(code);
  if (code == CURLE_ABORTED_BY_CALLBACK && (cancelRequested_ || interrupted())) {
    finishQuietly();
    return;
  }
  curl_off_t connectTime = 0;
  if (code == CURLE_OPERATION_TIMEDOUT && !loggedOn_ && handle_)
    curl_easy_getinfo(handle_->curl.get(), CURLINFO_CONNECT_TIME_T, &connectTime);
  if (code == CURLE_OPERATION_TIMEDOUT && !loggedOn_ && handle_ && connectTime == 0) {
    // No connection within the time: the server was not reached (a host
    // that drops what is sent to it), which is no refused log-on.
    finishError(kCodeCannotConnect, transferCodeText(kCodeCannotConnect) + " (" + curlText + ")");
    handle_.reset();
    return;
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    finishError(kCodeTimeout, transferCodeText(kCodeTimeout) + " (" + curlText + ")");
    return;
  }
  if (certificateFailure(code)) {
    // Named, so the user can compare it with the one the host says it has
    // before trusting it.
    const std::string which = handle_ && !handle_->peerSubject.empty()
                                  ? " The certificate: subject " + handle_->peerSubject + ", SHA-256 fingerprint " +
                                        handle_->peerFingerprint + "."
                                  : std::string();
    finishError(kCodeCertificate,
                transferCodeText(kCodeCertificate) + " (" + curlText + ")" + which + " " + kTrustAdvice);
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
  handle_->useSsl = CURLUSESSL_ALL;
  CURLcode code = static_cast<CURLcode>(tryLogOn(job));
  if (code == CURLE_USE_SSL_FAILED) {
    // curl stopped after the server's refusal of AUTH TLS (and AUTH SSL):
    // no user name has gone out.
    const std::string answer = handle_->lastReply();
    const std::string said = answer.empty() ? std::string() : " (it answered \"" + answer + "\")";
    if (const std::string required = tlsRequirement(job.url, job.tlsRequiredBecause); !required.empty()) {
      finishError(kCodeTlsRefused, "The server refused TLS" + said + ". TLS is required because " + required +
                                       ", so neither the user name nor the password was sent.");
      handle_.reset();
      return false;
    }
    post(kStatePlainFtp);
    handle_->useSsl = CURLUSESSL_NONE;
    code = static_cast<CURLcode>(tryLogOn(job));
  }
  if (code != CURLE_OK) {
    fail(code, "log on");
    return false;
  }
  CURL* c = handle_->curl.get();
  const char* entry = nullptr;
  curl_easy_getinfo(c, CURLINFO_FTP_ENTRY_PATH, &entry);
  cwd_ = entry && *entry == '/' ? std::string(entry) : "/";
  {
    std::lock_guard lock(folderMutex_);
    loginFolder_ = cwd_;
  }
  loggedOn_ = true;
  useMlsd_ = mlsdOffered(handle_->replies);
  renames_ = true;
  windowsServer_ = windowsSystem(handle_->replies);
  deletesBeforeRename_ = windowsServer_;
  if (windowsServer_) post(kStateWindowsServer);
  post(kStateConnected);
  return true;
}

int CurlTransfer::tryLogOn(const Job& job) {
  handle_->prepare(job, "", cancelRequested_, interrupt_);
  CURL* c = handle_->curl.get();
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  // The server's features say whether it lists with MLSD: one line here
  // instead of a refused MLSD and its data connection at the first listing.
  // SYST says whether the server has Unix file modes to set.
  Handle::Slist features(curl_slist_append(curl_slist_append(nullptr, "*FEAT"), "*SYST"));
  curl_easy_setopt(c, CURLOPT_QUOTE, features.get());
  const int code = handle_->perform();
  curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
  return code;
}

bool CurlTransfer::mlsdOffered(const std::vector<std::string>& replies) {
  bool answered = false;
  for (const auto& line : replies) {
    if (line.rfind("211", 0) == 0) answered = true;
    // A feature line: a blank, then the feature (MLST brings MLSD with it).
    if (line.size() >= 5 && line[0] == ' ' &&
        std::equal(line.begin() + 1, line.begin() + 5, "MLST", [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) == b;
        }))
      return true;
  }
  // A server that said nothing of its features is asked.
  return !answered;
}

bool CurlTransfer::windowsSystem(const std::vector<std::string>& replies) {
  for (const auto& line : replies)
    if (line.rfind("215 ", 0) == 0) return lowerAscii(line.substr(4, 7)) == "windows";
  return false;
}

void CurlTransfer::perform(const Job& job) {
  if (job.command.verb == FtpVerb::Close) return close();
  if (cancelRequested_ || interrupted()) {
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
    case FtpVerb::Facts: return facts(job);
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

int CurlTransfer::quote(const Job& job, const std::vector<std::string>& lines, const std::atomic<bool>* cancel) {
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  h.prepare(job, "", cancel ? *cancel : cancelRequested_, cancel ? nullptr : interrupt_);
  // "*" lets a command fail without curl closing the connection over it:
  // the refusal is read from the replies instead.
  Handle::Slist list;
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
  const std::string folder = job.command.first.empty() ? cwd_ : resolvePath(cwd_, job.command.first);
  for (int attempt = 0; attempt < 2; ++attempt) {
    h.prepare(job, urlPath(c, folder, true), cancelRequested_, interrupt_);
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
    post(kStateReceiving);
    post(kStateResponseReceived);
    return finishListing(useMlsd_ ? parseMlsdEntries(h.body) : parseListEntries(h.body));
  }
  fail(CURLE_FTP_COULDNT_RETR_FILE, "DIR");
}

// MLST of each file, on the control connection, where the server lists with
// MLSD; else, or when it refuses one, the folder's listing.
void CurlTransfer::facts(const Job& job) {
  // No name: nothing to ask (the log-on of a run that lists no page).
  if (job.command.names.empty()) {
    post(kStateReceiving);
    post(kStateResponseReceived);
    return finishListing({});
  }
  if (useMlsd_) {
    std::vector<std::string> lines;
    for (const auto& name : job.command.names) lines.push_back("MLST " + resolvePath(cwd_, name));
    const auto code = static_cast<CURLcode>(quote(job, lines));
    if (code == CURLE_OK) {
      // Each answer's facts line begins with a blank and ends with the path.
      std::vector<RemoteEntry> entries;
      for (const auto& reply : handle_->replies)
        if (!reply.empty() && reply[0] == ' ')
          for (auto entry : parseMlsdEntries(reply.substr(1))) {
            entry.name.erase(0, entry.name.rfind('/') + 1);
            entries.push_back(std::move(entry));
          }
      post(kStateReceiving);
      post(kStateResponseReceived);
      return finishListing(std::move(entries));
    }
    if (code != CURLE_QUOTE_ERROR) return fail(code, job.command.text());
  }
  list(job);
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

void CurlTransfer::get(const Job& job) {
  const FtpCommand& command = job.command;
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  // Into a side file first, so a failed or cancelled GET leaves an
  // existing local file as it was.
  const std::string part = command.second + ".part";
  h.prepare(job, urlPath(c, resolvePath(cwd_, command.first), false), cancelRequested_, interrupt_);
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
