#pragma once

// The blocks the login and administration pages share: the head script that
// frames the input fields, the administration guard, head and body opening,
// and the page a login leads to when no page asked for it.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generate/php_site_includes.h"
#include "generate/printer.h"

namespace kelo {

class RunContext;

// PHP: the note a guard left when it turned a logged-in visitor away, read
// into $keloDenied and taken out of the session (it is said once).
void writePhpDeniedRead(Printer& out, const RunContext& run);
// ASP: the same into keloDenied, as the page's whole opening script.
void writeAspDeniedRead(Printer& out, const RunContext& run);
// The login forms' opening script: the session started, the note read and
// the login token made when the session has none, in keloLogin ($keloLogin)
// (ASP: the whole opening script).
void writeLoginSessionStart(Printer& out, const RunContext& run);
// The login forms' hidden field that carries the login token.
std::string loginTokenField(Printer& out, const RunContext& run);
// The login forms' line telling such a visitor why they are back.
void writeDeniedNote(Printer& out, const RunContext& run);

// The head script giving the inputs of class "fields" a thin black border.
void writeBrowserTestScript(Printer& out);

// The page a successful login goes to when no guarded page stored one: the
// menu page when it is generated, else the search form.
std::string loginDefaultPage(const RunContext& run);

// A visitor without privilege 5 is sent to the administration login form and
// the page stops (PHP "exit;" after either redirect, ASP "Response.End"). returnPage is the page's base name ("admin_add_form");
// empty: the page stores no return page. A page the visitor reaches by a
// link returns to itself as asked (AsRequested: its query too); a page that
// takes a posted form returns to a fixed page. ASP turns a privilege that is
// not a number away before comparing it: the login page stores a NULL
// privilege of the login table as Null, which passed "< 5".
enum class AdminReturn { Fixed, AsRequested };
void writeAdminGuard(Printer& out, const RunContext& run, const std::string& returnPage,
                     AdminReturn how = AdminReturn::Fixed);

struct AdminHead {
  // No title line when empty.
  std::string title;
  bool headElement = false;
  bool browserTest = false;
  // "<HTML>" in place of "<html>" (the results page).
  bool capitals = false;
};
void writeAdminPageHead(Printer& out, const AdminHead& head);

// The body tag and the administration header include.
void writeAdminBodyOpen(Printer& out, const RunContext& run);

// The rows of the login and administration forms: a rule row, a labelled
// row's label cell and gap, a labelled field row (label, gap, input cell)
// and the five privilege levels as radio buttons. The administration pages
// align the gap and the input cell to the top; the visitor's login form
// does not.
void writeAdminRuleRow(Printer& out);
void writeAdminLabelCells(Printer& out, const std::string& label, bool topAligned);
void writeAdminFieldRow(Printer& out, const std::string& label, const std::string& inputCellClass,
                        const std::string& input, bool topAligned = true);
void writeAdminPrivilegeRow(Printer& out, const std::function<std::string(const std::string&)>& levelTicked = {});

// The user name and password rows of the login, add and search forms, each
// after a rule row when rules are wanted, their inputs in cells of the
// class; the add and search forms end with the privilege levels.
struct UserRows {
  std::string cellClass = "data3";
  bool rules = true;
  bool topAligned = true;
  // The search form leaves the password out: users are not found by it.
  bool password = true;
  bool privileges = false;
  // The name input's value (a script echo): the add form shows the typed
  // name again after a refusal; empty: none.
  std::string nameValue{};
  // The script text inside a level's radio button (given the level's
  // number) that ticks it: the add form's chosen level after a refusal;
  // empty: none ticked.
  std::function<std::string(const std::string&)> levelTicked{};
};
void writeUserRows(Printer& out, const UserRows& rows);

// The box of an administration form around its rows: the title strip and
// the inner table opened; then the inner table closed and the bottom strip
// (the visitor's login form ends its box the same way).
void writeAdminBoxOpen(Printer& out, const std::string& title);
void writeBoxClose(Printer& out);
// The row of spacer images that holds the columns of the login and edit
// forms at their widths.
void writeAdminSpacerRow(Printer& out);

// PHP: the administration connection opened ($Link), laid out as the edit
// pages (Spaced) or the add and delete pages (TrailingBlank) have it.
enum class AdminConnect { Spaced, TrailingBlank };
void writeAdminConnect(Printer& out, AdminConnect layout);

// The condition that the posted form carries the session's change token.
std::string postedTokenMatches(Printer& out, const RunContext& run);

// A page that changes the login table: the script that makes the change,
// then the test of its outcome and a whole page for either end: the success
// note, else the error note and the link to the menu (ASP adds the error's
// number and text). The test is condition in the script's language; PHP
// also asks that the posted change token match. ASP's If, Else and End If
// lines stand after aspIndent blanks. In the change, «tokenMatches» is
// postedTokenMatches().
struct ChangeOutcome {
  std::function<void()> change;
  std::string condition;
  std::vector<std::string> success;
  std::vector<std::string> error;
  // PHP: written after the error lines: the reasons and the way back.
  Printer::Callback errorView{};
  std::size_t aspIndent = 0;
};
void writeChangeOutcome(Printer& out, const RunContext& run, const ChangeOutcome& outcome);

// The first lines of a PHP administration page: the site's includes (with
// those the page needs besides) and the script opener; nothing for ASP,
// whose pages open themselves.
void writePhpPageOpen(Printer& out, const RunContext& run, std::span<const PhpInclude> besides = {});
// The page's opening in the run's language: PHP's (writePhpPageOpen) or
// ASP's (writeAspPageOpen).
void writePageOpen(Printer& out, const RunContext& run);

// A request value of the PHP pages as a string: "" when it is missing or
// not a string (an array posted as name[]).
std::string phpRequestText(const std::string& array, const std::string& name);

// ASP: the lines that make a text variable safe inside a quoted SQL text:
// single quotes doubled, and on a MySQL database backslashes too.
void writeAspTextEscape(Printer& out, const RunContext& run, const std::string& variable);

// ASP: a privilege level read from the request becomes one of the levels
// (the site's keloLevelOf), or "" with refused (a variable) made True when
// it is not one.
void writeAspPrivilegeCheck(Printer& out, const std::string& variable, const std::string& refused);

// ASP: the posted level (privilege, read from the form) as PHP reads it:
// one digit from 1 to 5 between blanks, else "" and keloPrivilegeOk false;
// none posted is 1. The page Dims keloPrivilegeOk.
void writeAspPostedLevel(Printer& out);

// ASP: a request value becomes a whole number (0 when it is not one or is
// out of range).
void writeAspWholeNumber(Printer& out, const std::string& variable);

// PHP: "$variable = ...;" reading the request value «array»['name'] as a
// whole number, 0 when it is missing or not a number.
void writePhpWholeNumber(Printer& out, const std::string& array, std::string_view name, const std::string& variable);

// PHP, after the connection is open and before the texts are escaped: the
// user name trimmed, and $keloAccountOk true only when it and the password
// are more than blanks (an update may leave the password empty: the old one
// stays) and no other user has the name, compared as the login compares it.
// otherUsers is SQL added to the name's test ("" or " AND login.ID <> ...").
void writePhpAccountCheck(Printer& out, bool passwordRequired, const std::string& otherUsers);
// ASP, before the texts are escaped: the user name trimmed, and keloAccountOk
// true when it and the password are more than blanks.
void writeAspAccountCheck(Printer& out, bool passwordRequired);
// ASP, on the open connection: keloAccountOk false when another user has
// the (escaped) name, and that reason added to keloRefused.
void writeAspNameTakenCheck(Printer& out, const std::string& otherUsers);

// PHP: a posted text read as a string, its slashes removed when the server
// added them ($variable = ...;, from the posted name). It is escaped later,
// on the open connection.
void writePhpPostedText(Printer& out, const std::string& variable, std::string_view name);

// PHP: the user the add and update pages are posted: the user name and the
// password as texts, the privilege level a whole number from 1 to 5 (1 when
// it is missing).
void writePhpPostedUser(Printer& out);
// ASP, on the user's values read from the request: the account check, then
// the user name and password made safe for SQL and the privilege checked.
void writeAspUserChecks(Printer& out, const RunContext& run, bool passwordRequired);

}  // namespace kelo
