// A press of GENERATE as a job of the Generate page: the run is settled
// before the job starts, the files are written by the job from the run's
// own copy of the project, the answer reaches the project only when the
// job ends, and Close stops the wait with the page let go.
#include "run/generation_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run/generation_run.h"
#include "generate/run_context.h"
#include "generate/run_options.h"
#include "run/writer_table.h"
#include "model/project_model.h"
#include "pages/wizard/page_jobs.h"
#include "services/background_jobs.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

// Keeps each job until the test lets it finish, as a worker that takes its
// time would; the work then runs on the test's thread.
class HeldJobs : public BackgroundJobs {
 public:
  void run(std::function<void()> work, Done done) override {
    work_ = std::move(work);
    done_ = std::move(done);
  }
  bool busy() const override { return static_cast<bool>(done_); }
  // The work never ran: it has returned at once.
  void abandon(std::function<void()> ended) override {
    work_ = nullptr;
    done_ = nullptr;
    if (ended) ended();
  }
  void finish() {
    auto work = std::exchange(work_, nullptr);
    auto done = std::exchange(done_, nullptr);
    work();
    done(nullptr);
  }

 private:
  std::function<void()> work_;
  Done done_;
};

struct JobBench {
  testing::FakeWizardServices fake;
  testing::TempDir dir;
  ProjectModel model;
  GenerationServices generation;
  std::vector<std::string> progress;
  std::vector<RunResult> ended;
  // What the writers saw of the project.
  std::vector<std::string> tablesSeen;
  const ProjectModel* projectSeen = nullptr;
  WriterTable writers;

  JobBench() {
    model.frmDatabase.dbName.setText("kennel");
    model.frmTables.tableName.setText("dogs");
    model.frmTables.uniqueKey.setText("id");
    model.frmFields.fieldNamesList.setItems({"id", "name"});
    model.frmFields.searchColumnsList.setItems({"id", "name"});
    model.frmFields.reportColumnsList.setItems({"id", "name"});
    model.frmFTP.ftpUploadList.setItems({"old.asp"});
    generation.outputDir = dir.path();
    generation.progress = [this](const std::string& name) { progress.push_back(name); };
    writers.install(WriterId::ConnectFile, [this](RunContext& run) {
      tablesSeen.push_back(run.project().frmTables.tableName.text() + " " + run.options().runToken);
      projectSeen = &run.project();
      auto sink = run.create("dogs_connect.asp");
      sink->writeLine("x");
      sink->close();
    });
    writers.install(WriterId::ReadmeFile, [](RunContext& run) {
      // A question of the writing: asked of the window's boxes.
      run.dialogs.msgBox(messageBox("Replace the read-me?", MessageStyle::YesNo, "Overwrite", ShadowLevel::Light));
      auto sink = run.create("dogs_readme.txt");
      sink->writeLine("x");
      sink->close();
    });
  }
  void start() {
    startGenerationJob(model, fake.services.dialogs, talkingPageJob(fake.services, PageId::Generate), writers, generation,
                       [this](const RunResult& result) { ended.push_back(result); });
  }
  bool written(const char* name) const { return std::filesystem::exists(dir.path() / name); }
};

TEST(GenerationJob, TheAnswerReachesTheProjectOnlyWhenTheJobEnds) {
  JobBench b;
  HeldJobs jobs;
  b.fake.services.jobs = &jobs;
  b.fake.windows.show(PageId::Generate);
  b.start();

  // Settled on the window's side: the run token and the page's marks are in
  // place; nothing is written, nothing of the answer applied.
  EXPECT_TRUE(jobs.busy());
  EXPECT_TRUE(b.fake.windows.state(PageId::Generate).held);
  EXPECT_TRUE(b.fake.windows.state(PageId::Generate).busy);
  EXPECT_TRUE(b.model.frmGenerate.generating);
  EXPECT_EQ(b.model.shared.sessionKeySuffix, runToken(readRunOptions(b.model), b.dir.path()));
  EXPECT_TRUE(b.ended.empty());
  EXPECT_FALSE(b.written("dogs_connect.asp"));
  EXPECT_EQ(b.model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"old.asp"});
  // A second press meanwhile is refused.
  std::vector<RunResult> second;
  startGenerationJob(b.model, b.fake.services.dialogs, talkingPageJob(b.fake.services, PageId::Generate), b.writers,
                     b.generation,
                     [&second](const RunResult& r) { second.push_back(r); });
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].outcome, RunOutcome::Busy);

  // The window's project changes meanwhile: the writers read the run's own
  // copy, as it was settled.
  b.model.frmTables.tableName.setText("cats");
  jobs.finish();
  EXPECT_EQ(b.tablesSeen, std::vector<std::string>{"dogs " + b.model.shared.sessionKeySuffix});
  EXPECT_NE(b.projectSeen, &b.model);
  ASSERT_EQ(b.ended.size(), 1u);
  EXPECT_EQ(b.ended[0].outcome, RunOutcome::Completed);
  EXPECT_EQ(b.ended[0].written, (std::vector<std::string>{"dogs_readme.txt", "dogs_connect.asp"}));
  EXPECT_EQ(b.progress, (std::vector<std::string>{"dogs_readme.txt", "dogs_connect.asp"}));
  ASSERT_EQ(b.fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(b.fake.dialogs.shown[0].prompt, "Replace the read-me?");
  EXPECT_TRUE(b.written("dogs_readme.txt"));
  // The read-me is never uploaded.
  EXPECT_EQ(b.model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"dogs_connect.asp"});
  EXPECT_FALSE(b.model.frmGenerate.generating);
  EXPECT_TRUE(b.model.frmGenerate.genSelectOn.visible());
  EXPECT_FALSE(b.fake.windows.state(PageId::Generate).held);
  EXPECT_FALSE(b.fake.windows.state(PageId::Generate).busy);
}

TEST(GenerationJob, CloseStopsTheWaitAndLetsThePageGo) {
  JobBench b;
  HeldJobs jobs;
  b.fake.services.jobs = &jobs;
  b.fake.windows.show(PageId::Generate);
  b.start();
  ASSERT_TRUE(jobs.busy());

  b.fake.dialogs.answer(MessageButton::Yes);
  EXPECT_TRUE(stopWaitingOnClose(b.fake.services));
  ASSERT_EQ(b.fake.dialogs.shown.size(), 1u);
  EXPECT_EQ(b.fake.dialogs.shown[0].prompt, kStopWritingText);
  EXPECT_FALSE(jobs.busy());
  ASSERT_EQ(b.ended.size(), 1u);
  EXPECT_EQ(b.ended[0].outcome, RunOutcome::Stopped);
  EXPECT_FALSE(b.model.frmGenerate.generating);
  EXPECT_TRUE(b.model.frmGenerate.genSelectOn.visible());
  EXPECT_FALSE(b.fake.windows.state(PageId::Generate).held);
  EXPECT_FALSE(b.fake.windows.state(PageId::Generate).busy);
  EXPECT_FALSE(b.written("dogs_connect.asp"));
  EXPECT_EQ(b.model.frmFTP.ftpUploadList.items(), std::vector<std::string>{"old.asp"});

  // The page takes the next press.
  b.start();
  jobs.finish();
  ASSERT_EQ(b.ended.size(), 2u);
  EXPECT_EQ(b.ended[1].outcome, RunOutcome::Completed);
}

TEST(GenerationJob, RunAtOnceItEndsAsTheBatchRunDoes) {
  JobBench job;
  InlineJobs atOnce;
  job.fake.services.jobs = &atOnce;
  job.start();
  ASSERT_EQ(job.ended.size(), 1u);

  JobBench batch;
  const RunResult result = startGeneration(batch.model, batch.fake.dialogs, batch.writers, batch.generation);
  EXPECT_EQ(job.ended[0].outcome, result.outcome);
  EXPECT_EQ(job.ended[0].written, result.written);
  EXPECT_EQ(job.model.frmFTP.ftpUploadList.items(), batch.model.frmFTP.ftpUploadList.items());
  // Each in its own folder, so with its own token.
  EXPECT_EQ(job.tablesSeen, std::vector<std::string>{"dogs " + job.model.shared.sessionKeySuffix});
  EXPECT_EQ(batch.tablesSeen, std::vector<std::string>{"dogs " + batch.model.shared.sessionKeySuffix});
  EXPECT_FALSE(job.model.frmGenerate.generating);
}

}  // namespace
}  // namespace kelo
