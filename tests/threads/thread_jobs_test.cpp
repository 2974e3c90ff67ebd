// The job service with real workers: reports and questions met on the
// window's thread, an abandoned job's end told once its work has returned,
// every worker joined, and a shutdown that drops what the workers wait for.
#include "ui/thread_jobs.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kelo {
namespace {

using namespace std::chrono_literals;

TEST(ThreadJobs, AJobsReportsAndQuestionsAreMetOnTheWindowsThreadAndEndWithTheWait) {
  ThreadJobs jobs;
  QThread* window = QThread::currentThread();
  std::vector<std::string> heard;
  std::atomic<MessageButton> answer = MessageButton::None;
  std::atomic<bool> workOnWindow = true;
  bool done = false;
  jobs.runTalking(
      [&](JobChannel& line) {
        workOnWindow = QThread::currentThread() == window;
        line.post(
            [&] { heard.push_back(QThread::currentThread() == window ? "report on the window" : "report elsewhere"); });
        answer = line.ask([&] { return QThread::currentThread() == window ? MessageButton::Yes : MessageButton::No; })
                     .button;
      },
      [&](std::exception_ptr failure) { done = !failure; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
  EXPECT_FALSE(workOnWindow);
  EXPECT_EQ(heard, std::vector<std::string>{"report on the window"});
  EXPECT_EQ(answer, MessageButton::Yes);

  // Abandoned while its question waits: the question is never shown, the
  // work hears JobStopped, reports after it are dropped, and its end
  // reaches nobody.
  std::atomic<bool> asking = false;
  std::atomic<bool> heardStop = false;
  std::atomic<bool> reportedAfter = false;
  bool shown = false, ended = false;
  jobs.runTalking(
      [&](JobChannel& line) {
        asking = true;
        try {
          line.ask([&] {
            shown = true;
            return MessageButton::Ok;
          });
        } catch (const JobStopped&) {
          heardStop = line.stopped();
          line.post([&] { reportedAfter = true; });
          throw;
        }
      },
      [&](std::exception_ptr) { ended = true; });
  // No event is delivered until the window has stopped waiting: the
  // question, queued or about to be, finds the job abandoned.
  while (!asking) std::this_thread::yield();
  jobs.abandon(nullptr);
  EXPECT_FALSE(jobs.busy());
  EXPECT_TRUE(QTest::qWaitFor([&] { return heardStop.load(); }, 5000));
  QTest::qWait(50);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(reportedAfter);
  EXPECT_FALSE(ended);
}

TEST(ThreadJobs, AnAbandonedJobsEndIsToldOnlyOnceItsWorkHasReturnedAndItsThreadIsJoined) {
  ThreadJobs jobs;
  std::atomic<bool> release = false, returned = false;
  bool done = false, ended = false;
  jobs.run(
      [&] {
        while (!release) std::this_thread::sleep_for(1ms);
        returned = true;
      },
      [&](std::exception_ptr) { done = true; });
  ASSERT_TRUE(jobs.busy());
  jobs.abandon([&] {
    // Told on the window's thread, after the work.
    ended = returned.load();
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
  });
  EXPECT_FALSE(jobs.busy());
  QTest::qWait(100);
  EXPECT_FALSE(ended) << "told before the work returned";
  EXPECT_EQ(jobs.workers(), 1u);

  // A new job may start meanwhile; the old worker is still owned.
  bool secondDone = false;
  jobs.run([] {}, [&](std::exception_ptr failure) { secondDone = !failure; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return secondDone; }, 5000));
  EXPECT_FALSE(ended);

  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
  EXPECT_FALSE(done) << "an abandoned job's answer was delivered";
  EXPECT_TRUE(QTest::qWaitFor([&] { return jobs.workers() == 0; }, 5000)) << "a worker was never joined";

  // Abandoning nothing, or a job whose work has already returned, tells at
  // once.
  bool atOnce = false;
  jobs.abandon([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

// Drains what the window's thread has been woken for: a question the hold
// keeps back must still be waiting after it.
void runPostedCalls() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

TEST(ThreadJobs, AQuestionAskedWhileTheQuestionsAreHeldWaitsForTheHoldsEndOrIsDroppedWithItsJob) {
  ThreadJobs jobs;
  // Released: the question waits through the hold (reports run on), and is
  // shown and answered once the last hold has gone.
  std::atomic<MessageButton> heardAnswer = MessageButton::None;
  bool reported = false, shown = false, done = false;
  {
    QuestionHold outer = jobs.holdQuestions();
    std::optional<QuestionHold> inner(jobs.holdQuestions());
    jobs.runTalking(
        [&](JobChannel& line) {
          line.post([&] { reported = true; });
          heardAnswer = line
                            .ask([&] {
                              shown = true;
                              return MessageButton::Yes;
                            })
                            .button;
        },
        [&](std::exception_ptr failure) { done = !failure; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported && jobs.questionsWaiting() == 1; }, 5000))
        << "the report never ran, or the question never waited";
    runPostedCalls();
    EXPECT_FALSE(shown) << "a question was shown while the questions were held";
    inner.reset();
    runPostedCalls();
    EXPECT_FALSE(shown) << "a question was shown while one hold was still on";
    EXPECT_EQ(jobs.questionsWaiting(), 1u);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000)) << "the job never ended after the hold went";
  EXPECT_TRUE(shown);
  EXPECT_EQ(heardAnswer, MessageButton::Yes);

  // Abandoned while held: the question is never shown, the work hears
  // JobStopped, and the worker is joined once the hold has gone.
  std::atomic<bool> heardStop = false;
  bool shownAfter = false, doneAfter = false, ended = false;
  {
    QuestionHold hold = jobs.holdQuestions();
    jobs.runTalking(
        [&](JobChannel& line) {
          try {
            line.ask([&] {
              shownAfter = true;
              return MessageButton::Ok;
            });
          } catch (const JobStopped&) {
            heardStop = true;
            throw;
          }
        },
        [&](std::exception_ptr) { doneAfter = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobs.questionsWaiting() == 1; }, 5000))
        << "the question never waited";
    jobs.abandon([&] { ended = true; });
    runPostedCalls();
    EXPECT_FALSE(shownAfter);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return heardStop && ended && jobs.workers() == 0; }, 5000))
      << "the abandoned worker never heard JobStopped, told its end or was joined";
  EXPECT_FALSE(shownAfter) << "an abandoned job's question was shown";
  EXPECT_FALSE(doneAfter) << "an abandoned job's answer was delivered";
  EXPECT_EQ(jobs.questionsWaiting(), 0u);
}

TEST(ThreadJobs, GoingAwayDropsTheQuestionsWorkersWaitForAndJoinsEveryWorker) {
  std::atomic<bool> heardStop = false, slowReturned = false;
  bool shown = false, done = false, ended = false;
  {
    ThreadJobs jobs;
    // A slow job, abandoned: it runs on until it sees that it was.
    jobs.runTalking(
        [&](JobChannel& line) {
          while (!line.stopped()) std::this_thread::sleep_for(1ms);
          std::this_thread::sleep_for(50ms);
          slowReturned = true;
        },
        [&](std::exception_ptr) { done = true; });
    jobs.abandon([&] { ended = true; });
    // A job that asks the window a question nobody gets to answer: no event
    // is delivered before the jobs go.
    std::atomic<bool> asking = false;
    jobs.runTalking(
        [&](JobChannel& line) {
          asking = true;
          try {
            line.ask([&] {
              shown = true;
              return MessageButton::Ok;
            });
          } catch (const JobStopped&) {
            heardStop = true;
            throw;
          }
        },
        [&](std::exception_ptr) { done = true; });
    while (!asking) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(jobs.workers(), 2u);
  }
  // Both workers were joined before the jobs object went.
  EXPECT_TRUE(heardStop);
  EXPECT_TRUE(slowReturned);
  QTest::qWait(50);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(done);
  EXPECT_FALSE(ended) << "told of an end after the owner went";

  // After a shutdown the service takes no job.
  ThreadJobs jobs;
  jobs.shutdown();
  EXPECT_THROW(jobs.run([] {}, [](std::exception_ptr) {}), std::logic_error);
  EXPECT_FALSE(jobs.busy());
}

}  // namespace
}  // namespace kelo
