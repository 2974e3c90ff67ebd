// Database work of a page as a background job: while it runs the page shows
// the hourglass and holds its controls; its answer is applied to the project
// on the window's thread. Close during the wait asks whether to stop waiting.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/page_id.h"
#include "pages/wizard/wizard_services.h"
#include "schema/wizard_connection.h"
#include "services/background_jobs.h"
#include "services/dialogs.h"

namespace kelo {

// The job runner of the services, or one that runs jobs at once.
BackgroundJobs& jobsOf(WizardServices& services);

// Runs `work` for `page` (held and busy until the answer comes), then
// `done` with how it ended. A job that is abandoned never reaches `done`;
// one that cannot start lets the page go and throws.
void startPageJob(WizardServices& services, PageId page, std::function<void()> work,
                  BackgroundJobs::Done done);

// As startPageJob, with a channel to the window's thread for `work`, and
// `stopped` run on the window's thread when Close stops the wait instead.
// With `finishing`, the stop waits for the work: `finishing` runs at once
// and the page stays held until the work has returned; then the page is
// let go and `stopped` runs. Two runs of such work never overlap.
void startTalkingPageJob(WizardServices& services, PageId page, std::function<void(JobChannel&)> work,
                         BackgroundJobs::Done done, std::function<void()> stopped,
                         std::function<void()> finishing = nullptr);

// startTalkingPageJob for `page` as one callable, for code that runs its
// work as a page's job without knowing the wizard's services (the
// generator's run).
using TalkingJobStart = std::function<void(std::function<void(JobChannel&)> work, BackgroundJobs::Done done,
                                           std::function<void()> stopped, std::function<void()> finishing)>;
TalkingJobStart talkingPageJob(WizardServices& services, PageId page);

// As startPageJob, with an answer of type T that `apply` takes on the
// window's thread; a failure of `work` is thrown there instead.
template <typename T, typename Work, typename Apply>
void startPageJobFor(WizardServices& services, PageId page, Work work, Apply apply) {
  auto answer = std::make_shared<std::optional<T>>();
  startPageJob(
      services, page, [answer, work = std::move(work)]() mutable { answer->emplace(work()); },
      [answer, apply = std::move(apply)](std::exception_ptr failure) mutable {
        if (failure) std::rethrow_exception(failure);
        apply(std::move(**answer));
      });
}

// Reads the model's database for `page` as a job: the table list and the
// columns of `tables`. Then `apply` runs on the window's thread with an
// opener that serves those reads, for the schema readers to fill the
// lists from.
void readDatabaseForPage(WizardServices& services, PageId page, const ProjectModel& model,
                         const schema::BackendOpener& open, std::vector<std::string> tables,
                         std::function<void(const schema::BackendOpener& read)> apply);

// Message boxes kept to be shown later: work on a worker tells what it has
// to say here, and the window's thread shows it once the job is over. Every
// box is answered OK.
class KeptBoxes : public Dialogs {
 public:
  MessageAnswer msgBox(const MessageBoxRequest& request) override {
    boxes_.push_back(request);
    return MessageButton::Ok;
  }
  void showAll(Dialogs& dialogs) const {
    for (const MessageBoxRequest& box : boxes_) dialogs.msgBox(box);
  }

 private:
  std::vector<MessageBoxRequest> boxes_;
};

// Close while a job runs: asks whether to stop waiting for the answer, and
// on Yes lets the page go as it was (once the work has returned, for a job
// started with `finishing`). True when a job was running (the press is used
// up either way), false when there is nothing to wait for.
bool stopWaitingOnClose(WizardServices& services);

// The question Close asks while a page waits for the database.
inline constexpr const char* kStopWaitingText =
    "Kelo is still waiting for the database to answer.  Stop waiting and stay on this page?";
// The question while the Generate page writes the site's files.
inline constexpr const char* kStopWritingText =
    "Kelo is still writing the site's files.  Stop writing and stay on this page?";

}  // namespace kelo
