#pragma once

// The visitor's log-in pages are shared by every project of a folder that
// logs in on one login table, and the last run writes them. They show the
// header, menu and stylesheet of the project whose page sent the visitor
// there: the page kept in the session to return to is one of that
// project's pages, named after its base name. PHP includes that project's
// header; ASP, whose includes are fixed when the page is written, shows
// its own project's header for its own pages and none for another's. With
// no such page (or one of no project of the folder) a page shows its own
// project's.

#include "generate/printer.h"

namespace kelo {

class RunContext;

// Whether the read names the asking project's company name too.
enum class AskingCompany { None, Read };

// The script that names the asking project in $keloProject (PHP) or
// keloProject (ASP), and with Read its company name, which the log-in
// form's title starts with, in $keloCompany or keloCompany (PHP reads
// another project's from its connection include, $KeloCompanyName; ASP,
// which shows no header of another project, none); it reads the session,
// so PHP's session is started before it.
void writeAskingProjectRead(Printer& out, const RunContext& run, AskingCompany company = AskingCompany::None);

// The page code that prints that company name.
std::string askingProjectCompany(const RunContext& run);

// The stylesheet link and the header block of that project.
void writeAskingProjectStyleLink(Printer& out, const RunContext& run);
void writeAskingProjectHeader(Printer& out, const RunContext& run);

}  // namespace kelo
