#pragma once

#include <string>
#include <vector>

#include "publish/ftp_session.h"

namespace kelo {

class ProjectModel;

// The FTP page's five server boxes and the timeout box, as a session reads
// them at each log-on.
SessionSettings ftpSessionSettings(const ProjectModel& model, const std::string& timeout);

// What the upload jobs send for this project: the upload list from the local
// folder, the editor's files when a field is edited as rich text, the Access
// database and the picture folders. The database's name is the one the
// project file recorded, else the file picked on the Database page.
UploadPlan ftpUploadPlan(const ProjectModel& model, const std::string& localFolder,
                         const std::vector<std::string>& htmlAreaManifest);

}  // namespace kelo
