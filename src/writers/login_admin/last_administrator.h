// The administration's update and delete of a user, each written as one
// statement that changes the user only while another administrator (level
// 5) stays. The database locks what the statement reads, so two
// administrators demoting or deleting each other at the same moment never
// leave the site without one: the second statement sees the first's change
// (or, deadlocked, fails) and changes nothing. Its affected rows say whether
// it acted; when it did not, one more read says why.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

class RunContext;

enum class UserChange { Update, Delete };

// PHP: $Query, the statement, for user $ID (an update: the columns of
// $updatefields, each named login.column, and the new level $privilege).
void writePhpUserChangeStatement(Printer& out, UserChange change);

// PHP: an expression that runs $Query and leaves in $keloChange what it did:
// 'done', 'last' (it kept the last administrator), 'gone' (no such user) or
// 'failed' (mysql_errno says why).
std::string phpUserChangeRun(UserChange change);

// ASP: query, the statement, for user ID (an update: the columns of
// updatefield, each named login.column, and the new level privilege), in
// the database's own SQL.
void writeAspUserChangeStatement(Printer& out, const RunContext& run, UserChange change);

// ASP: runs query and sets keloChange to "done", "last", "gone" or ""
// (keloErr and keloNative say why, each statement under its own trap,
// kAspUserTrap). The page Dims affected, keloFound, keloChange, keloErr,
// keloNative, keloState and keloError and sets keloErr and keloNative to 0.
void writeAspUserChangeRun(Printer& out, UserChange change);

// PHP, the verdict of keloUserChange (where kelo_user_change.php marks it,
// "// kelo:last-administrator"): 'last' when the
// statement that changed no row kept the last administrator.
bool lastAdministratorVerdictMarkedBy(std::string_view line);
void writePhpLastAdministratorVerdict(Printer& out);

}  // namespace kelo
