// The FTP page's upload run over libcurl against the loopback FTP server,
// with what a project file gave it: a crafted upload list naming files
// outside the output folder sends none of them and says which.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "pages/ftp/upload_plan.h"
#include "publish/curl_transfer.h"
#include "publish/ftp_session.h"
#include "support/ftp_server.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

TEST(FtpPageOnAServer, ACraftedUploadListSendsNothingFromOutsideTheFolder) {
  const auto ftp = testing::ftpServerEnv();
  KELO_REQUIRE_FTP(ftp);
  testing::TempDir dir;
  fs::create_directories(dir / "site");
  testing::writeFile(dir / "secret.txt", "not for the server");
  testing::writeFile(dir / "site/dogs_menu.php", "<?php // menu ?>\r\n");
  const std::string subFolder = "crafted-" + std::to_string(::getpid());

  {
    ProjectModel crafted;
    crafted.frmTables.tableName.setText("dogs");
    crafted.frmFTP.ftpUploadList.setItems({"../secret.txt", "dogs_menu.php", "/etc/passwd", "..\\secret.txt"});
    crafted.frmDatabase.chosenDBFile.setText("../secret.txt");
    crafted.frmLoad.Option1.select();
    crafted.frmSave.saveDir.setPath(dir.path().string());
    crafted.frmSave.projectName.setText("crafted");
    testing::ScriptedDialogs quiet;
    ASSERT_TRUE(saveProject(crafted, quiet));
  }
  ProjectModel model;
  testing::ScriptedDialogs loading;
  loadProject(model, (dir / "crafted.sss").string(), loading, ErrorLog(dir / "Error.log"));
  ASSERT_TRUE(model.shared.loadOk);
  ASSERT_EQ(model.frmFTP.ftpUploadList.size(), 4u);
  model.frmFTP.ftpServer.setText(ftp->address());
  model.frmFTP.ftpSubFolder.setText(subFolder);
  model.frmFTP.ftpUserName.setText(ftp->user);
  model.frmFTP.ftpPassword.setText(ftp->password);
  model.frmDatabase.databaseDir.setPath((dir / "site").string());

  CurlTransfer transfer;
  testing::ScriptedDialogs dialogs;
  for (int i = 0; i < 4; ++i) dialogs.answer(kButtonYes);
  testing::ScriptedInputs inputs;
  FtpSession session(transfer,
                     SessionServices{dialogs, inputs, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); },
                                     dir / "state/ftp.log"},
                     [&] { return ftpSessionSettings(model, "10"); });
  EXPECT_FALSE(session.uploadSite(ftpUploadPlan(model, (dir / "site").string(), {})));
  EXPECT_FALSE(session.display().badge);

  const fs::path remote = fs::path(ftp->root) / subFolder;
  EXPECT_EQ(testing::readFile(remote / "dogs_menu.php"), "<?php // menu ?>\r\n");
  EXPECT_FALSE(fs::exists(fs::path(ftp->root) / "secret.txt"));
  EXPECT_FALSE(fs::exists(remote / "secret.txt"));
  std::string named;
  for (const auto& box : dialogs.shown) named += box.prompt + "\n";
  for (const char* refused : {"../secret.txt", "/etc/passwd", "..\\secret.txt"})
    EXPECT_NE(named.find(refused), std::string::npos) << refused << " in:\n" << named;
  session.logOff();
  fs::remove_all(remote);
}

}  // namespace
}  // namespace kelo
