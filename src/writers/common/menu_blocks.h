// What the site's menu page and the administration menu share: the opening
// script that gives a visitor without a privilege level the level 0, and
// the welcome box of three rows (the greeting on a strip, the name, and
// "Online" on a strip).
#pragma once

#include <string>

#include "generate/printer.h"

namespace kelo {

class RunContext;

struct MenuSession {
  // The session key and the page a login returns to (ASP remembers it
  // always; PHP only when phpEnd writes it).
  std::string pageKey;
  std::string page;
  // PHP: the lines after the privilege is set.
  Printer::Callback phpEnd;
};
// The page's opening script: PHP from the script opener on, ASP with the
// page's opening lines.
void writeMenuSession(Printer& out, const RunContext& run, const MenuSession& session);

struct WelcomeBox {
  // The outer table's opening tag and the inner table's width.
  std::string table;
  std::string innerWidth;
  // A blank after the greeting cell's tag, and what follows the name
  // cell's tag.
  std::string greetingBlank;
  std::string nameCellStart;
  // The lines of the three cells: the greeting and the name in from the
  // cell tags, "Online" from the inner table's.
  Printer::Callback greeting;
  Printer::Callback userName;
  Printer::Callback online;
};
void writeWelcomeBox(Printer& out, const WelcomeBox& box);

}  // namespace kelo
