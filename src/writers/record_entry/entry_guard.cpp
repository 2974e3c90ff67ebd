/*
 * Writes the privilege check at the top of a record page. writeEntryGuard asks pageGuardOf whether
 * the page is guarded, fills an EntryGuard with the threshold, the return page and the word for
 * the comments, and hands it to the writer for the run's language. The ASP writer maps the guard
 * onto a LoginGuard for writeAspLoginGuard. The PHP writer writes its own script: the login form
 * name, the stored return page, a fresh read of the level, then the test.
 */
#include "writers/record_entry/entry_guard.h"

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"

namespace kelo {

void writeAspEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  // The keys come from the run's options; the lines below set only what this guard decides.
  LoginGuard login = withLoginKeys({}, run.options());
  login.threshold = guard.threshold;
  login.word = guard.aspWord;
  login.returnPage = guard.returnPage;
  // Storing follows returnPage: an empty expression stores nothing.
  login.storeReturnPage = !guard.returnPage.empty();
  login.sessionKey = returnPageKey(run.options());
  writeAspLoginGuard(out, login);
}

void writePhpEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  out.print({{"ext", run.pageExt()}}, R"($redirect = "login_form«ext»";)");
  if (!guard.returnPage.empty()) {
    out.print({{"v", returnPageKey(run.options())}, {"returnPage", guard.returnPage}}, R"(
      $SSS_page = «returnPage»;
      $«v» = $SSS_page;  // sets unique SSS_page
      if (!isset($HTTP_SESSION_VARS['«v»']))
           session_register("«v»");
      else
           $HTTP_SESSION_VARS['«v»'] = $SSS_page;

      )");
  }
  const LoginKeys keys = loginKeys(run.options());
  // The level is read again before the test below, so the test compares the level as the login
  // table now holds it.
  writePhpLevelReread(out, keys, keys.connectFile);
  // A privilege that is not a number compares as text ("abc" < 2 is false
  // on PHP 8): it counts as none.
  out.print({{"level", "$HTTP_SESSION_VARS['" + keys.privilege + "']"},
             {"threshold", levelText(guard.threshold)},
             {"word", guard.phpWord},
             {"denied", keys.denied},
             {"toLogin", [&] { writePhpToLoginPage(out); }}},
            R"(
    if (isset(«level») && is_numeric(«level»))
    {
     if («level» < «threshold») // If person has not logged in with «word» privileges...
     {
         $HTTP_SESSION_VARS['«denied»'] = 1;  // the login form says why
         «toLogin»
         exit;
     }
    }
    else
    {
    «toLogin»
         exit;
    }
    )");
}

void writeEntryGuard(Printer& out, const RunContext& run, GuardedPage page) {
  const std::optional<PageGuard> guard = pageGuardOf(run, page);
  // No guard: the page gets no check at all.
  if (!guard) return;
  EntryGuard entry;
  entry.threshold = guard->threshold;
  entry.returnPage = guardReturnPage(run, *guard);
  // Only the delete page changes the ASP word; phpWord stays "view" for every page.
  if (page == GuardedPage::Delete) entry.aspWord = "delete";
  if (run.options().php()) {
    writePhpEntryGuard(out, run, entry);
  } else {
    writeAspEntryGuard(out, run, entry);
  }
}

}  // namespace kelo
