// Close's stop of a run on a real worker, then GENERATE at once: the page
// stays held (and says it is finishing) until the stopped worker has
// finished its file, so two runs never write one folder and every file is
// one run's, byte for byte.
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run/generation_job.h"
#include "generate/run_context.h"
#include "run/writer_table.h"
#include "model/project_model.h"
#include "pages/wizard/page_jobs.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"
#include "ui/thread_jobs.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFiles = 4;
constexpr int kLines = 40;

std::string runName(int run) { return "run " + std::to_string(run); }

std::string fileName(int file) { return "page" + std::to_string(file) + ".asp"; }

// What the run named `token` writes into one file.
std::string expectedBytes(const std::string& token, int file) {
  std::string text;
  for (int line = 0; line < kLines; ++line)
    text += token + " file " + std::to_string(file) + " line " + std::to_string(line) + "\r\n";
  return text;
}

std::string bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct SlowRunBench {
  testing::FakeWizardServices fake;
  testing::TempDir dir;
  ProjectModel model;
  ThreadJobs jobs;
  GenerationServices generation;
  WriterTable writers;
  // Each run writes its own number into every line, so a file that two
  // runs wrote shows it.
  std::atomic<int> runs{0};
  int finishing = 0;
  std::vector<std::string> progress;

  SlowRunBench() {
    fake.services.jobs = &jobs;
    fake.windows.show(PageId::Generate);
    model.frmDatabase.dbName.setText("kennel");
    model.frmTables.tableName.setText("dogs");
    model.frmTables.uniqueKey.setText("id");
    model.frmFields.fieldNamesList.setItems({"id", "name"});
    model.frmFields.searchColumnsList.setItems({"id", "name"});
    model.frmFields.reportColumnsList.setItems({"id", "name"});
    generation.outputDir = dir.path();
    generation.progress = [this](const std::string& name) { progress.push_back(name); };
    generation.finishing = [this] { ++finishing; };
    // A slow writer: each line takes its time, as a large page on a busy
    // disk does.
    writers.install(WriterId::ConnectFile, [this](RunContext& run) {
      const std::string me = runName(++runs);
      for (int file = 0; file < kFiles; ++file) {
        auto sink = run.create(fileName(file));
        const std::string text = expectedBytes(me, file);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
          line.pop_back();  // the CR: the sink ends each line itself
          sink->writeLine(line);
          std::this_thread::sleep_for(250us);
        }
        sink->close();
      }
    });
  }

  void start(std::vector<RunResult>& ended) {
    startGenerationJob(model, fake.services.dialogs, talkingPageJob(fake.services, PageId::Generate), writers, generation,
                       [&ended](const RunResult& result) { ended.push_back(result); });
  }

  bool held() { return fake.windows.state(PageId::Generate).held; }

  // Every file in the folder is whole, and one run's.
  void expectWholeFiles(int round) {
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      int file = -1;
      for (int f = 0; f < kFiles; ++f)
        if (name == fileName(f)) file = f;
      ASSERT_GE(file, 0) << "round " << round << ": an unexpected file " << name;
      const std::string text = bytes(entry.path());
      bool oneRuns = false;
      for (int r = 1; r <= runs; ++r) oneRuns = oneRuns || text == expectedBytes(runName(r), file);
      EXPECT_TRUE(oneRuns) << "round " << round << ": " << name << " is not one run's:\n" << text;
    }
  }
};

TEST(GenerationStop, StopThenGenerateAtOnceAHundredTimesLeavesOneRunsFilesOnly) {
  SlowRunBench b;
  int stops = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    std::vector<RunResult> ended;
    b.progress.clear();
    b.start(ended);
    ASSERT_TRUE(b.held());
    // Stopped at a different file each round, inside it.
    const std::size_t files = 1 + round % kFiles;
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.progress.size() >= files || !ended.empty(); }, 10000));
    if (!ended.empty()) continue;  // over before the stop came: nothing to stop

    b.fake.dialogs.answer(MessageButton::Yes);
    ASSERT_TRUE(stopWaitingOnClose(b.fake.services));
    ++stops;
    // GENERATE at once: refused while the stopped worker finishes its file,
    // and the page says so.
    std::vector<RunResult> second;
    b.start(second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].outcome, RunOutcome::Busy);
    EXPECT_EQ(b.finishing, stops);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(b.held()) << "the page was let go while its worker still wrote";
    EXPECT_TRUE(b.fake.windows.state(PageId::Generate).busy);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ended.empty(); }, 10000)) << "the stopped run never ended";
    EXPECT_EQ(ended[0].outcome, RunOutcome::Stopped);
    EXPECT_FALSE(b.held());
    EXPECT_FALSE(b.model.frmGenerate.generating);
    b.expectWholeFiles(round);
  }

  // The press once the page is back runs to its end: the folder holds that
  // run's files, byte for byte.
  std::vector<RunResult> ended;
  b.start(ended);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ended.empty(); }, 10000));
  const std::string last = runName(b.runs);
  EXPECT_EQ(ended[0].outcome, RunOutcome::Completed);
  int count = 0;
  for (const auto& entry : fs::directory_iterator(b.dir.path())) {
    ++count;
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(bytes(entry.path()), expectedBytes(last, name[4] - '0')) << name;
  }
  EXPECT_EQ(count, kFiles);
  EXPECT_GT(stops, 50) << "too few runs were still writing when stopped";
  EXPECT_TRUE(QTest::qWaitFor([&] { return b.jobs.workers() == 0; }, 5000));
}

// Close while the run asks about an existing file: the run's question waits
// while Close's question is open, never opening over it. On No it is shown
// after, alone, and the run goes on with its answer; on Yes it is never
// shown and the run ends stopped.
TEST(GenerationStop, ARunsQuestionWaitsWhileTheStopQuestionIsOpenAndIsShownOnlyWhenTheRunGoesOn) {
  constexpr const char* kExists = "Add Page already exists.  Do you wish to overwrite it.";
  struct Case {
    MessageButton stop;
    bool questionShown;
    RunOutcome outcome;
  };
  for (const Case& c : {Case{MessageButton::No, true, RunOutcome::Completed},
                        Case{MessageButton::Yes, false, RunOutcome::Stopped}}) {
    SCOPED_TRACE(c.stop == MessageButton::Yes ? "Yes" : "No");
    SlowRunBench b;
    std::atomic<bool> stopOpen = false;
    std::atomic<MessageButton> heard = MessageButton::None;
    b.writers.install(WriterId::ConnectFile, [&](RunContext& run) {
      // Asks once Close's question is open (bounded: a stuck test fails
      // on what it waits for below instead).
      const auto deadline = std::chrono::steady_clock::now() + 20s;
      while (!stopOpen && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
      heard = run.dialogs.msgBox(messageBox(kExists, MessageStyle::Question | MessageStyle::YesNo, "Generate",
                                            ShadowLevel::Light))
                  .button;
    });
    std::vector<RunResult> ended;
    b.start(ended);
    ASSERT_TRUE(b.held());
    std::size_t shownWhileOpen = 0;
    bool waited = false;
    b.fake.dialogs.whileOpen = [&](const MessageBoxRequest&) {
      stopOpen = true;
      waited = QTest::qWaitFor([&] { return b.jobs.questionsWaiting() == 1; }, 10000);
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      shownWhileOpen = b.fake.dialogs.shown.size();
    };
    b.fake.dialogs.answer(c.stop);
    b.fake.dialogs.answer(MessageButton::Yes);
    ASSERT_TRUE(stopWaitingOnClose(b.fake.services));
    EXPECT_TRUE(waited) << "the run's question never came while the stop question was open";
    EXPECT_EQ(shownWhileOpen, 1u) << "a box opened over the stop question";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ended.empty() && !b.held(); }, 10000))
        << "the run never ended and let the page go";
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.jobs.workers() == 0; }, 5000)) << "the worker was never joined";
    EXPECT_EQ(ended[0].outcome, c.outcome);
    ASSERT_EQ(b.fake.dialogs.shown.size(), c.questionShown ? 2u : 1u);
    EXPECT_EQ(b.fake.dialogs.shown[0].prompt, kStopWritingText);
    if (c.questionShown) {
      EXPECT_EQ(b.fake.dialogs.shown[1].prompt, kExists);
      EXPECT_EQ(b.fake.dialogs.openBeneath[1], 0u);
      EXPECT_EQ(heard, MessageButton::Yes);
    }
  }
}

}  // namespace
}  // namespace kelo
