// Why the administration add and update pages store no user, in the
// visitor's words, each reason naming its field, and the way back to the
// form with the typed name and level (never the password).
#pragma once

#include <string>
#include <vector>

#include "generate/printer.h"
#include "writers/record_entry/refusal_texts.h"

namespace kelo {

class RunContext;

// The administration's refusals that keep the site whole: an update posted
// without one of its form's fields (the fields' names follow), and a change
// that would leave no administrator (level 5).
inline constexpr const char* kIncompleteFormNote =
    "The form is incomplete, so nothing was changed: open it again and send it once more. Missing: ";
inline constexpr const char* kLastAdministratorNote =
    "Privilege: this user is the last administrator (level 5), and the site would be left without one. "
    "Give another user level 5 first.";
inline constexpr const char* kUserGoneNote = "The user was not found: it may have been deleted meanwhile.";
inline constexpr const char* kNameTakenNote = "Username: this name is already taken by another user.";
inline constexpr const char* kUserNotStoredNote = "The user could not be stored.";
inline constexpr const char* kUserNotDeletedNote = kNotDeletedReason;
// The heading above a refusal on the administration's pages.
inline constexpr const char* kAdminRefusalHeading = "<p><b>ERROR:</b></p>";
inline constexpr const char* kLastAdministratorDeleteNote =
    "This user is the last administrator (level 5) and was not deleted: the site would be left without one. "
    "Give another user level 5 first.";

// The database's refusals of a user's statement the pages put in their own
// words, each by MySQL's error numbers, never by the database's text; any
// other failure is kUserNotStoredNote. One table for both languages: PHP
// reads mysql_errno, ASP the connection's NativeError (on MySQL only: an
// Access file numbers its errors otherwise).
struct UserRefusal {
  std::vector<int> numbers;
  const char* note;
};
const std::vector<UserRefusal>& userRefusals();

// PHP, right after the account check (writePhpAccountCheck) on the open
// connection: each reason in $keloRefused, checked before any SQL, in the
// order and words of account_checks.h: each of the name and the password
// empty (an update may leave the password empty), holding a control
// character (a NUL, an ESC: no one could type it at the log-in) or longer
// than its column (read from the database's catalogue, counted in
// characters); the privilege not a level from 1 to 5 (writePhpPostedUser's
// $keloPrivilegeOk); then, when no other reason stands, the name taken.
// Any reason makes $keloAccountOk false. The trimmed name is kept in
// $keloTypedName.
void writePhpAccountRefusals(Printer& out, bool passwordRequired);

// An add or update posted without one of its form's fields is an incomplete
// form and stores nothing (a missing level is not level 1): the reason,
// naming the fields, in $keloRefused (PHP, $keloAccountOk made false) or
// keloRefused (ASP, keloAccountOk made False). An update's form also posts
// the user's ID and its item number.
void writePhpFormComplete(Printer& out, bool update);
void writeAspFormComplete(Printer& out, bool update);

// PHP error view lines, after the statement failed or did not run: when no
// check gave a reason, the expired form, the user gone (an update's
// $keloChange 'gone'), the last administrator kept (its 'last'), or the database's refusal by its error number (1062: the
// name taken; 1406: too long); then each reason, HTML-encoded, and a
// button that posts the typed name and level back to formPage (a PHP
// expression), which shows them again.
void writePhpAccountRefusalView(Printer& out, const RunContext& run, const std::string& formPage);

// That the form is shown again after a refusal (a post from the refusal
// view carrying the session's token) is the record forms' condition
// (phpRetryCondition, aspRetryCondition in record_entry/record_refusals.h).

// PHP: the add form's name input's value: the typed name shown again after
// a refusal, else empty.
std::string phpTypedNameValue(Printer& out, const RunContext& run);

// PHP: the text inside the add form's radio button of level (a number)
// that ticks it again when it was the level chosen before a refusal.
std::string phpLevelTicked(Printer& out, const RunContext& run, const std::string& level);

// ASP, before the name-taken check
// (writeAspNameTakenCheck, which adds its own reason): keloRefused gets a
// line per reason, in PHP's order and words (account_checks.h), the
// lengths' limits the DefinedSize of an empty recordset of the login table,
// in characters; any reason makes keloAccountOk false, so the name is
// asked after only of an account no other reason refuses. Declares nothing: the
// page Dims keloRefused, keloLimits, keloName, keloText, keloLabel,
// keloLimit and keloControl.
void writeAspAccountRefusals(Printer& out, bool passwordRequired);

// ASP error view lines: when no check gave a reason, the expired form or
// the database's refusal by its number (keloNative, noted by the trap of
// the statement; 0 when none), as PHP's; then each reason HTML-encoded, and a button that posts the typed name and level
// back to formPage (a VBScript expression), which shows them again.
void writeAspAccountRefusalView(Printer& out, const RunContext& run, const std::string& formPage);

// ASP: the add form's name input's value and a level's ticking text, as
// their PHP twins.
std::string aspTypedNameValue(Printer& out, const RunContext& run);
std::string aspLevelTicked(Printer& out, const RunContext& run, const std::string& level);

}  // namespace kelo
