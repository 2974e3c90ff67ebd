/*
 * Asks whether an existing page file may be replaced. A to-all answer is remembered in the run, so
 * later files are not asked. Ending the run is signalled by throwing RunCancelled.
 */
#include "generate/overwrite_question.h"

#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "pages/wizard/page_jobs.h"
#include "services/dialogs.h"

namespace kelo {

namespace {

// The question's own buttons (Yes, No) with Cancel after them.
MessageStyle withCancel(MessageStyle style) {
  // Clears the style's low three bits and sets those of YesNoCancel, keeping the higher bits of
  // the question's own style.
  return static_cast<MessageStyle>((static_cast<int>(style) & ~7) | static_cast<int>(MessageStyle::YesNoCancel));
}

bool stopAsked(RunContext& run) {
  MessageBoxRequest ask =
      messageBox(kStopWritingText, MessageStyle::Question | MessageStyle::YesNo, "Generate", ShadowLevel::Soft);
  ask.noPointer = true;
  // Closing this box counts as No, which returns the caller to the file question.
  ask.dismissAnswer = MessageButton::No;
  return run.dialogs.msgBox(ask) == MessageButton::Yes;
}

}  // namespace

bool replaceExistingPage(RunContext& run, const std::string& fileName, const OverwriteQuestion& question) {
  // An earlier Yes to all or No to all answers without showing a box.
  if (run.replaceAllExisting) return *run.replaceAllExisting;
  MessageBoxRequest box;
  box.prompt = question.prompt + "\n\n" + fileName;
  box.style = withCancel(question.style);
  box.title = question.title;
  box.noPointer = true;
  box.shadowLevel = ShadowLevel::Light;
  box.moreButtons = {{"Yes to all", MessageButton::YesToAll}, {"No to all", MessageButton::NoToAll}};
  box.dismissAnswer = MessageButton::Closed;
  for (;;) {
    // As before these answers, only No keeps the page.
    switch (run.dialogs.msgBox(box).button) {
      case MessageButton::No:
        return false;
      case MessageButton::YesToAll:
        run.replaceAllExisting = true;
        return true;
      case MessageButton::NoToAll:
        run.replaceAllExisting = false;
        return false;
      case MessageButton::Cancel:
        throw RunCancelled{};
      case MessageButton::Closed:
        if (stopAsked(run)) throw RunCancelled{};
        // The user chose not to stop, so the same file question is shown again.
        continue;
      default:
        return true;
    }
  }
}

}  // namespace kelo
