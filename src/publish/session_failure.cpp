#include "publish/session_failure.h"

#include "publish/internet_transfer.h"

namespace kelo {

SessionFailureKind logOnFailureKind(int code, bool cancelled) {
  if (cancelled) return SessionFailureKind::Stop;
  switch (code) {
    case kCodeCannotConnect:
    case kCodeHostNotFound: return SessionFailureKind::Reach;
    case kCodeTlsRefused: return SessionFailureKind::Tls;
    case kCodeCertificate: return SessionFailureKind::Certificate;
    default: return SessionFailureKind::LogOn;
  }
}

std::string projectLinesToChange(SessionFailureKind kind, const std::string& passwordSource) {
  switch (kind) {
    case SessionFailureKind::Reach:
      return "the project file's line \", FTP Server\" (HOST, or HOST:PORT where the port is not 21)";
    case SessionFailureKind::LogOn:
      return "the project file's lines \", FTP Server\", \", FTP userName\" and " +
             (passwordSource.empty() ? std::string("\", FTP password\"") : passwordSource);
    case SessionFailureKind::Tls:
    case SessionFailureKind::Certificate: return "the project file's line \", FTP Server\"";
    case SessionFailureKind::Folder: return "the project file's lines \", FTP Server Folder\" and \", FTP Sub Folder\"";
    case SessionFailureKind::Stop:
    case SessionFailureKind::None: break;
  }
  return {};
}

}  // namespace kelo
