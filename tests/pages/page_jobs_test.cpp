// Database work of the pages as background jobs: nothing of the answer
// reaches the project before the job is over, the page is held meanwhile,
// and Close offers to stop waiting instead of ending the program.
#include "pages/wizard/page_jobs.h"

#include <gtest/gtest.h>

#include <system_error>

#include "schema_pages_bench.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::SchemaPagesBench;

// Keeps each job until the test lets it finish, as a worker that takes its
// time would.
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
    auto work = std::move(work_);
    auto done = std::move(done_);
    work_ = nullptr;
    done_ = nullptr;
    work();
    done(nullptr);
  }

 private:
  std::function<void()> work_;
  Done done_;
};

struct HeldBench : SchemaPagesBench {
  HeldJobs jobs;
  HeldBench() {
    fake.services.jobs = &jobs;
    m.frmDatabase.dbName.setText("kennel");
    fake.windows.show(PageId::Database);
  }
};

TEST(PageJobs, DatabaseNextAppliesTheTableListOnlyWhenTheJobAnswers) {
  HeldBench b;
  EXPECT_FALSE(b.database.next());
  EXPECT_TRUE(b.jobs.busy());
  EXPECT_TRUE(b.fake.windows.state(PageId::Database).held);
  EXPECT_TRUE(b.fake.windows.state(PageId::Database).busy);
  EXPECT_TRUE(b.db.opened.empty()) << "the database is reached by the job, not by the press";
  EXPECT_TRUE(b.m.frmTables.tables.empty());
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);

  b.jobs.finish();
  EXPECT_EQ(b.db.opened.size(), 1u);
  EXPECT_EQ(b.m.frmTables.tables.items(), (std::vector<std::string>{"dogs", "owners"}));
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
  EXPECT_FALSE(b.fake.windows.state(PageId::Database).held);
  EXPECT_FALSE(b.fake.windows.state(PageId::Database).busy);
  EXPECT_EQ(b.db.openConnections, 0);
}

TEST(PageJobs, CloseDuringAJobAsksAndOnlyYesStopsTheWaitLeavingThePageAsItWas) {
  HeldBench b;
  b.database.next();
  // No: the page goes on waiting, and the program does not end.
  b.fake.dialogs.answer(MessageButton::No);
  b.database.close();
  ASSERT_EQ(b.prompts(), std::vector<std::string>{kStopWaitingText});
  EXPECT_EQ(b.fake.dialogs.shown[0].style, MessageStyle::Question | MessageStyle::YesNo);
  EXPECT_TRUE(b.jobs.busy());
  EXPECT_TRUE(b.fake.windows.state(PageId::Database).held);
  EXPECT_EQ(b.fake.quits, 0);

  // Yes: the wait ends, the page is as it was and nothing of the job comes.
  b.fake.dialogs.answer(MessageButton::Yes);
  b.database.close();
  EXPECT_EQ(b.prompts().size(), 2u);
  EXPECT_FALSE(b.jobs.busy());
  EXPECT_FALSE(b.fake.windows.state(PageId::Database).held);
  EXPECT_FALSE(b.fake.windows.state(PageId::Database).busy);
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);
  EXPECT_TRUE(b.m.frmTables.tables.empty());
  EXPECT_TRUE(b.db.opened.empty());
  EXPECT_EQ(b.fake.quits, 0);

  // With nothing to wait for, Close is the program's Close again.
  b.m.shared.projectChanged = false;
  b.database.close();
  EXPECT_EQ(b.prompts().size(), 2u);
  EXPECT_EQ(b.fake.quits, 1);
}

// The wait ends while Close's question about it is open: the question goes
// (answered No, the program goes on) before the end's message shows, so the
// message never stands on it; a server that never answered is named so.
TEST(PageJobs, TheEndOfAWaitClosesItsQuestionBeforeTellingThatTheServerDidNotAnswer) {
  struct Case {
    bool silent;
    std::string told;
  };
  const std::string reason = "\r\n\r\nThe reason given: ";
  for (const Case& c : {Case{true, schema::kNoAnswerText + reason + "lost connection, no greeting"},
                        Case{false, schema::kCheckConnectionText + reason + "cannot connect"}}) {
    SCOPED_TRACE(c.told);
    HeldBench b;
    b.db.silentServer = c.silent;
    b.db.refuseConnection = !c.silent;
    EXPECT_FALSE(b.database.next());
    b.fake.dialogs.whileOpen = [&b](const MessageBoxRequest&) { b.jobs.finish(); };
    b.fake.dialogs.answer(MessageButton::Yes);  // unused: the question closes first
    b.database.close();
    ASSERT_EQ(b.prompts(), (std::vector<std::string>{kStopWaitingText, c.told}));
    EXPECT_EQ(b.fake.dialogs.openBeneath, (std::vector<std::size_t>{0, 0})) << "the message stood on the question";
    ASSERT_TRUE(b.fake.dialogs.shown[0].closer);
    EXPECT_TRUE(b.fake.dialogs.shown[0].closer->closed());
    EXPECT_EQ(b.fake.services.waitQuestion, nullptr);
    EXPECT_FALSE(b.jobs.busy());
    EXPECT_FALSE(b.fake.windows.state(PageId::Database).held);
    EXPECT_FALSE(b.fake.windows.state(PageId::Database).busy);
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);
    EXPECT_EQ(b.fake.quits, 0);
  }

  // A question answered while the job still runs is no longer closed by its end.
  HeldBench b;
  b.database.next();
  b.fake.dialogs.answer(MessageButton::No);
  b.database.close();
  EXPECT_EQ(b.fake.services.waitQuestion, nullptr);
  b.jobs.finish();
  EXPECT_FALSE(b.fake.dialogs.shown[0].closer->closed());
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
}

TEST(PageJobs, AChosenTableIsReadByAJobAndItsFieldsArriveWithTheAnswer) {
  HeldBench b;
  b.database.next();
  b.jobs.finish();
  b.m.frmTables.tables.setListIndex(0);
  b.table.chooseTable();
  EXPECT_TRUE(b.fake.windows.state(PageId::Tables).held);
  EXPECT_TRUE(b.m.frmTables.uniqueKeyList.empty());
  b.jobs.finish();
  EXPECT_EQ(b.m.frmTables.tableName.text(), "dogs");
  EXPECT_EQ(b.m.frmTables.uniqueKeyList.items(),
            (std::vector<std::string>{"id", "name", "weight", "born", "notes", "loginID"}));
  EXPECT_FALSE(b.fake.windows.state(PageId::Tables).held);
}

// A job runner that cannot start the next `failures` jobs (no thread to be
// had), then runs each at once.
class FailingJobs : public BackgroundJobs {
 public:
  void run(std::function<void()> work, Done done) override {
    if (failures > 0) {
      --failures;
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
    }
    atOnce_.run(std::move(work), std::move(done));
  }
  bool busy() const override { return false; }
  void abandon(std::function<void()> ended) override {
    if (ended) ended();
  }
  int failures = 1;

 private:
  InlineJobs atOnce_;
};

TEST(PageJobs, AJobThatCannotStartLetsItsPageGoAndTheNextPressWorks) {
  // Each press of the Database page that starts a job: its Next, and Load
  // MySQL Data.
  struct Case {
    const char* name;
    std::function<void(SchemaPagesBench&)> press;
    std::function<void(SchemaPagesBench&)> worked;
  };
  const Case cases[] = {
      {"Next", [](SchemaPagesBench& b) { b.database.next(); },
       [](SchemaPagesBench& b) {
         EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
         EXPECT_EQ(b.m.frmTables.tables.items(), (std::vector<std::string>{"dogs", "owners"}));
       }},
      {"Load MySQL Data", [](SchemaPagesBench& b) { b.database.loadScript(); },
       [](SchemaPagesBench& b) {
         EXPECT_EQ(b.db.executed.size(), 1u);
         EXPECT_EQ(b.prompts().back(), "Your sql data has been successfully imported.");
       }},
  };
  testing::TempDir dir;
  testing::writeFile(dir / "kennel.sql", "CREATE TABLE kennels (id INT);\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchemaPagesBench b;
    FailingJobs jobs;
    b.fake.services.jobs = &jobs;
    DatabasePage& db = b.m.frmDatabase;
    db.userID.setText("kelo");
    db.password.setText("pw");
    db.dbName.setText("kennel");
    db.dbserverName.setText("db.example:3307");
    db.MySQLPath.setText((dir / "kennel.sql").string());
    b.fake.windows.show(PageId::Database);

    EXPECT_THROW(c.press(b), std::system_error);
    EXPECT_FALSE(b.fake.windows.state(PageId::Database).held) << "the page stayed held";
    EXPECT_FALSE(b.fake.windows.state(PageId::Database).busy);
    EXPECT_FALSE(b.fake.services.jobStopped);
    EXPECT_TRUE(b.db.opened.empty());
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Database);

    c.press(b);
    c.worked(b);
    EXPECT_FALSE(b.fake.windows.state(PageId::Database).held);
  }
}

}  // namespace
}  // namespace kelo
