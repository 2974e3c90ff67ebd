#include "pages/wizard/page_jobs.h"

#include <memory>
#include <utility>

#include "pages/wizard/page_windows.h"
#include "schema/schema_snapshot.h"
#include "services/dialogs.h"

namespace kelo {

BackgroundJobs& jobsOf(WizardServices& services) {
  static InlineJobs atOnce;
  return services.jobs ? *services.jobs : atOnce;
}

namespace {

// Held and busy while a job runs; the hourglass goes before the hold.
void holdPage(WizardServices& services, PageId page, bool held) {
  if (held) {
    services.windows.setHeld(page, true);
    services.windows.setBusy(page, true);
  } else {
    services.windows.setBusy(page, false);
    services.windows.setHeld(page, false);
  }
}

// The wait is over: a question about it still open goes.
void closeWaitQuestion(WizardServices& services) {
  if (auto question = std::exchange(services.waitQuestion, nullptr)) question->close();
}

}  // namespace

void startPageJob(WizardServices& services, PageId page, std::function<void()> work,
                  BackgroundJobs::Done done) {
  holdPage(services, page, true);
  services.jobStopped = nullptr;
  services.jobFinishing = nullptr;
  try {
    jobsOf(services).run(std::move(work), [&services, page, done = std::move(done)](std::exception_ptr failure) {
      closeWaitQuestion(services);
      holdPage(services, page, false);
      done(failure);
    });
  } catch (...) {
    // Not started (or, run at once, its answer failed): the page is let
    // go as it was.
    holdPage(services, page, false);
    throw;
  }
}

void startTalkingPageJob(WizardServices& services, PageId page, std::function<void(JobChannel&)> work,
                         BackgroundJobs::Done done, std::function<void()> stopped,
                         std::function<void()> finishing) {
  holdPage(services, page, true);
  services.jobStopped = std::move(stopped);
  services.jobFinishing = std::move(finishing);
  try {
    jobsOf(services).runTalking(
        std::move(work), [&services, page, done = std::move(done)](std::exception_ptr failure) {
          closeWaitQuestion(services);
          services.jobStopped = nullptr;
          services.jobFinishing = nullptr;
          holdPage(services, page, false);
          done(failure);
        });
  } catch (...) {
    // Not started: the page is let go as it was.
    services.jobStopped = nullptr;
    services.jobFinishing = nullptr;
    holdPage(services, page, false);
    throw;
  }
}

void readDatabaseForPage(WizardServices& services, PageId page, const ProjectModel& model,
                         const schema::BackendOpener& open, std::vector<std::string> tables,
                         std::function<void(const schema::BackendOpener& read)> apply) {
  startPageJobFor<schema::SchemaSnapshot>(
      services, page,
      [open, request = schema::snapshotRequest(model, std::move(tables))] { return schema::takeSnapshot(open, request); },
      [apply = std::move(apply)](schema::SchemaSnapshot snapshot) {
        apply(schema::snapshotOpener(std::make_shared<const schema::SchemaSnapshot>(std::move(snapshot))));
      });
}

bool stopWaitingOnClose(WizardServices& services) {
  BackgroundJobs& jobs = jobsOf(services);
  if (!jobs.busy()) return false;
  const bool writing = services.windows.heldPage() == PageId::Generate;
  MessageBoxRequest ask =
      messageBox(writing ? kStopWritingText : kStopWaitingText, MessageStyle::Question | MessageStyle::YesNo,
                 writing ? "Generate" : "Database", ShadowLevel::Soft);
  ask.noPointer = true;
  ask.dismissAnswer = MessageButton::No;
  // The job's end closes the question (answered No): there is nothing left
  // to stop, and what the end tells is not shown over a question about it.
  ask.closer = std::make_shared<BoxCloser>();
  services.waitQuestion = ask.closer;
  // The job's own questions wait while this one is open: on Yes they are
  // never shown, else they come after it, in order. Held until the job is
  // abandoned below, so none shows between the answer and the abandon.
  const QuestionHold jobQuestionsWait = jobs.holdQuestions();
  const MessageAnswer answer = services.dialogs.msgBox(ask);
  if (services.waitQuestion == ask.closer) services.waitQuestion = nullptr;
  if (answer != MessageButton::Yes) return true;
  // The answer may have come while the question was open: then there is
  // nothing left to stop.
  if (!jobs.busy()) return true;
  auto letGo = [&services, page = services.windows.heldPage(),
                putRight = std::exchange(services.jobStopped, nullptr)] {
    if (page) holdPage(services, *page, false);
    if (putRight) putRight();
  };
  if (auto finishing = std::exchange(services.jobFinishing, nullptr)) {
    // The page stays held until the work has returned: what it writes is
    // never written by two runs at once.
    finishing();
    jobs.abandon(std::move(letGo));
  } else {
    jobs.abandon(nullptr);
    letGo();
  }
  return true;
}

TalkingJobStart talkingPageJob(WizardServices& services, PageId page) {
  return [&services, page](std::function<void(JobChannel&)> work, BackgroundJobs::Done done,
                           std::function<void()> stopped, std::function<void()> finishing) {
    startTalkingPageJob(services, page, std::move(work), std::move(done), std::move(stopped), std::move(finishing));
  };
}

}  // namespace kelo
