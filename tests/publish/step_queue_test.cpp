// The session's step queue on its own: the order of commands and steps, the
// nesting of steps queued by steps, stop() with its epochs, declined
// commands, clear() and a step that throws.
#include "publish/step_queue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelo {
namespace {

using Names = std::vector<std::string>;

// A queue of named commands that records what it sent, and what the steps
// did, in one log.
struct Recorder {
  Recorder()
      : queue([this](const std::string& c) { return !declined.count(c); },
              [this](const std::string& c) { log.push_back("send " + c); }) {}

  // Answers the running command, as the transfer's final state would.
  void answer(bool ok = true) { queue.commandEnded(ok); }
  // Answers every command until none is out.
  void answerAll() {
    while (queue.waiting()) answer();
  }
  std::function<void(bool)> note(const std::string& what) {
    return [this, what](bool ok) { log.push_back(what + (ok ? " ok" : " failed")); };
  }
  std::function<void()> step(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }

  Names log;
  std::set<std::string> declined;
  StepQueue<std::string> queue;
};

TEST(StepQueue, CommandsGoOutOneAtATimeWithTheStepsBetweenThemInOrder) {
  Recorder r;
  r.queue.action(r.step("first"));
  r.queue.command("A", r.note("A"));
  r.queue.action(r.step("between"));
  r.queue.command("B", r.note("B"));
  r.queue.action(r.step("last"));
  EXPECT_TRUE(r.log.empty());  // nothing happens before the pump
  r.queue.pump();
  EXPECT_EQ(r.log, (Names{"first", "send A"}));
  EXPECT_TRUE(r.queue.waiting());
  EXPECT_EQ(r.queue.current(), "A");
  r.queue.pump();  // a command is out: nothing more goes
  EXPECT_EQ(r.log.size(), 2u);
  r.answer(false);
  EXPECT_EQ(r.log, (Names{"first", "send A", "A failed", "between", "send B"}));
  r.answer();
  EXPECT_EQ(r.log, (Names{"first", "send A", "A failed", "between", "send B", "B ok", "last"}));
  EXPECT_FALSE(r.queue.waiting());
  EXPECT_TRUE(r.queue.empty());
  EXPECT_EQ(r.queue.current(), "B");  // the last one sent
  r.answer();  // an answer with no command out changes nothing
  EXPECT_EQ(r.log.size(), 7u);
}

TEST(StepQueue, StepsQueuedByAStepComeBeforeTheStepsQueuedEarlier) {
  Recorder r;
  // A job of two parts, each queuing parts of its own from inside a step and
  // from a command's answer: the log must read as the job was written.
  r.queue.action([&] {
    r.log.push_back("job");
    r.queue.command("CD", [&](bool) {
      r.log.push_back("in folder");
      r.queue.command("PUT 1");
      r.queue.action([&] {
        r.log.push_back("deep");
        r.queue.command("PUT 2");
        r.queue.pump();  // inside a step: does nothing
      });
      r.queue.action(r.step("after deep"));
    });
    r.queue.action(r.step("job queued last"));
  });
  r.queue.action(r.step("next job"));
  r.queue.command("DIR");
  r.queue.pump();
  r.answerAll();
  EXPECT_EQ(r.log, (Names{"job", "send CD", "in folder", "send PUT 1", "deep", "send PUT 2", "after deep",
                          "job queued last", "next job", "send DIR"}));
}

TEST(StepQueue, DeclinedCommandsAreSkippedWithoutTheirAnswer) {
  Recorder r;
  r.declined = {"B"};
  r.queue.command("A", r.note("A"));
  r.queue.command("B", r.note("B"));
  r.queue.command("C", r.note("C"));
  r.queue.pump();
  r.answerAll();
  EXPECT_EQ(r.log, (Names{"send A", "A ok", "send C", "C ok"}));
}

TEST(StepQueue, StopDropsWhatWasQueuedButTheCleanupsWhichSeeItStopped) {
  Recorder r;
  std::vector<bool> stoppedIn;
  r.queue.command("PUT a", [&](bool ok) {
    r.log.push_back(std::string("a ") + (ok ? "ok" : "failed"));
    stoppedIn.push_back(r.queue.stopped());
    r.queue.command("PUT nested");  // queued by what stop() ended: dropped
  });
  r.queue.command("PUT b", r.note("b"));
  r.queue.action(r.step("job step"));
  r.queue.cleanup([&] {
    r.log.push_back("job end");
    stoppedIn.push_back(r.queue.stopped());
  });
  r.queue.pump();
  EXPECT_EQ(r.log, (Names{"send PUT a"}));
  r.queue.stop();
  EXPECT_FALSE(r.queue.stopped());  // code queued from now on belongs to the new epoch
  r.queue.command("CLOSE", r.note("close"));
  r.answerAll();
  // The command in flight still gets its answer; the rest of its epoch goes
  // but for the cleanup; what came after stop() runs.
  EXPECT_EQ(r.log, (Names{"send PUT a", "a ok", "job end", "send CLOSE", "close ok"}));
  EXPECT_EQ(stoppedIn, (std::vector<bool>{true, true}));

  // A stop from inside a step ends the steps queued so far, the step's own
  // included, and what that step queues after it.
  Recorder s;
  s.queue.action([&] {
    s.queue.action(s.step("queued before the stop"));
    s.queue.stop();
    s.queue.action(s.step("queued after the stop"));
    s.queue.cleanup(s.step("cleanup"));
  });
  s.queue.action(s.step("older"));
  s.queue.pump();
  EXPECT_EQ(s.log, (Names{"cleanup"}));
  s.queue.action(s.step("new"));
  s.queue.pump();
  EXPECT_EQ(s.log, (Names{"cleanup", "new"}));
}

TEST(StepQueue, ClearForgetsEverythingAndIgnoresTheAnswerInFlight) {
  Recorder r;
  r.queue.command("PUT a", r.note("a"));
  r.queue.cleanup(r.step("cleanup"));
  r.queue.pump();
  r.queue.clear();
  EXPECT_FALSE(r.queue.waiting());
  EXPECT_TRUE(r.queue.empty());
  r.answer();
  EXPECT_EQ(r.log, (Names{"send PUT a"}));

  // From inside a step: what the steps being run queue is dropped too.
  r.queue.action([&] {
    r.queue.action([&] {
      r.queue.clear();
      r.queue.action(r.step("queued after the clear"));
    });
    r.queue.action(r.step("queued by the outer step"));
  });
  r.queue.action(r.step("older"));
  r.queue.pump();
  EXPECT_EQ(r.log, (Names{"send PUT a"}));
  EXPECT_TRUE(r.queue.empty());

  // The queue works as new afterwards.
  r.queue.command("DIR", r.note("dir"));
  r.queue.pump();
  r.answerAll();
  EXPECT_EQ(r.log, (Names{"send PUT a", "send DIR", "dir ok"}));
}

TEST(StepQueue, AThrowingStepLeavesTheQueueUsable) {
  struct Case {
    const char* name;
    bool inAnswer;  // thrown from a command's answer, else from a step
  };
  for (const Case c : {Case{"step", false}, Case{"answer", true}}) {
    SCOPED_TRACE(c.name);
    Recorder r;
    auto failing = [&] {
      r.queue.action(r.step("queued before the throw"));
      throw std::runtime_error("broken");
    };
    if (c.inAnswer) {
      r.queue.command("CD", [&](bool) { failing(); });
    } else {
      r.queue.action(failing);
    }
    r.queue.action(r.step("older"));
    if (c.inAnswer) {
      r.queue.pump();
      EXPECT_THROW(r.answer(), std::runtime_error);
    } else {
      EXPECT_THROW(r.queue.pump(), std::runtime_error);
    }
    // What the step queued before it failed keeps its place; the owner
    // decides whether it goes on (pump) or gives up (clear).
    EXPECT_FALSE(r.queue.waiting());
    r.queue.pump();
    EXPECT_EQ(r.log.back(), "older");
    EXPECT_EQ(r.log.end()[-2], "queued before the throw");
  }
}

}  // namespace
}  // namespace kelo
