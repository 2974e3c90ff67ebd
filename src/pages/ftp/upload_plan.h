#pragma once

#include <string>
#include <utility>
#include <vector>

#include "publish/ftp_session.h"

namespace kelo {

class ProjectModel;

// The connection a page's five server boxes name (the FTP page's, the
// welcome page's Host Test), with the given timeout.
template <typename Page>
SessionSettings serverBoxSettings(const Page& page, std::string timeout) {
  SessionSettings s;
  s.server = page.ftpServer.text();
  s.serverFolder = page.ftpServerFolder.text();
  s.subFolder = page.ftpSubFolder.text();
  s.userName = page.ftpUserName.text();
  s.password = page.ftpPassword.text();
  s.timeout = std::move(timeout);
  return s;
}

// The FTP page's five server boxes and the timeout box, as a session reads
// them at each log-on.
SessionSettings ftpSessionSettings(const ProjectModel& model, const std::string& timeout);

// What the upload jobs send for this project: the upload list from the local
// folder, the editor's files when a field is edited as rich text, the Access
// database and the picture folders. The database's name is the one the
// project file recorded, else the file picked on the Database page.
UploadPlan ftpUploadPlan(const ProjectModel& model, const std::string& localFolder,
                         const std::vector<UploadFile>& htmlAreaManifest);

}  // namespace kelo
