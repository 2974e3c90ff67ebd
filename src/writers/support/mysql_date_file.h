#pragma once

namespace kelo {

class RunContext;

// mysql_date.asp: the VBScript function mysql_date(format, value) that the
// ASP pages of a MySQL project format dates with, and those of an Access
// file their Date/Time columns.
void writeMysqlDateFile(RunContext& run);

}  // namespace kelo
