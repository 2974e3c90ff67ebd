// PREVIOUS, "Delete This Record" and NEXT under the edit form. Its changed
// lines are listed at the top of edit_detail_page.cpp.

#include "generate/page_names.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/record_navigation.h"
#include "writers/record_entry/edit_detail_parts.h"

namespace kelo {
namespace {

// The delete button: a form of its own (script asks first where it runs)
// that posts the record's position, its key, what the form showed of it
// (so only that record goes, and only while it still holds that) and the
// session's change token to the delete page.
void writeDeleteLink(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  const std::string form = deleteButtonForm(out, run, run.pageBaseName() + "_delete" + run.pageExt(),
                                            {{std::string(PageParameters::kItemNumber), d.echo(d.pageVariable("itemNumber"))},
                                             {std::string(PageParameters::kKey), d.echo(d.htmlEncode(d.pageVariable("key")))},
                                             {std::string(PageParameters::kShown), d.echo(d.htmlEncode(d.pageVariable("keloShown")))}});
  const auto indent = out.withIndent(17);
  out.line(form);
}

// A button of the bar, in the same width as the others.
NavigationButton button(Printer::Callback content) { return {150, true, std::move(content)}; }

NavigationBar bar(Printer& out, const RunContext& run, Printer::Callback previous, Printer::Callback next) {
  NavigationBar b;
  b.previous = std::move(previous);
  b.middle = [&out, &run] {
    writeCentred(out, " ", [&] { writeNavigationButton(out, button([&] { writeDeleteLink(out, run); })); });
  };
  b.next = std::move(next);
  return b;
}

// Each link names its record by key where the page found it so
// (keloPreviousArg, keloNextArg), and by its place.
void writeAspNavigation(Printer& out, const RunContext& run) {
  const Printer::VarList parts{
      {"page", run.pageBaseName() + "_edit_detail.asp?" + std::string(PageParameters::kItemNumber) + "="},
      {"edit", "&" + std::string(PageParameters::kEdit) + "=0"}};
  const auto previous = [&] {
    writeAspButtonOrSpacer(
        out, "keloHasPrevious",
        button([&] { writeButtonLink(out, out.filled(parts, "«page»<%=itemNumber - 1%>«edit»<%=keloPreviousArg%>"), "PREVIOUS"); }),
        {17, "If"});
  };
  const auto next = [&] {
    writeAspButtonOrSpacer(
        out, "keloHasNext",
        button([&] { writeButtonLink(out, out.filled(parts, "«page»<%=itemNumber + 1%>«edit»<%=keloNextArg%>"), "NEXT"); }),
        {13, "if"});
  };
  writeNavigationBar(out, run.dialect(), bar(out, run, previous, next));
}

void writePhpNavigation(Printer& out, const RunContext& run) {
  const auto previous = [&] {
    writePhpButtonOrSpacer(out, "$keloHasPrevious",
                           button([&] { writeButtonLink(out, "<?php echo $previousurl ?>", "PREVIOUS"); }),
                           {" ", " ", "        "});
  };
  const auto next = [&] {
    writePhpButtonOrSpacer(out, "$keloHasNext",
                           button([&] { writeButtonLink(out, "<?php echo $nexturl ?>", "NEXT"); }), {" ", " ", ""});
  };
  NavigationBar navigation = bar(out, run, previous, next);
  navigation.centred = false;
  // Each link names its record by key where the page found it so, and by
  // its place.
  out.print({{"bar", [&] { writeNavigationBar(out, run.dialect(), navigation); }},
             {"place", std::string(PageParameters::kItemNumber)}},
            R"(
      <?php
    $previousurl = "«pageBaseName»_edit_detail.php?" . SID . $keloPreviousArg . "&«place»=" . ($itemNumber - 1);
    $nexturl = "«pageBaseName»_edit_detail.php?" . SID . $keloNextArg . "&«place»=" . ($itemNumber + 1);
    ?>
    «bar»)");
}

}  // namespace

void writeEditDetailNavigation(Printer& out, const RunContext& run) {
  run.dialect().pick(writePhpNavigation, writeAspNavigation)(out, run);
}

}  // namespace kelo
