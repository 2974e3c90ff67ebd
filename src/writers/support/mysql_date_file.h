#pragma once

#include <string_view>

namespace kelo {

class RunContext;

// mysql_date.asp, carried as it is (media/site): the VBScript function
// mysql_date(format, value) that the ASP pages of a MySQL project format
// dates with, and those of an Access file their Date/Time columns.
inline constexpr std::string_view kMysqlDateFile = "mysql_date.asp";
void writeMysqlDateFile(RunContext& run);

}  // namespace kelo
