#pragma once

// Where a window stands on the X server, and a wait for a box to stand
// where the window manager leaves it, so that the hand's pointer hits its
// buttons: the desktop tests that press a box's buttons share both.

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <regex>
#include <string>

#include "ui/desktop_focus.h"
#include "wizard/wait_bound.h"

namespace kelo::testing {

// Where the X server has the window and how big, as xdotool measures it;
// empty when it cannot say.
inline std::string placeOnServer(const QWidget& window) {
  std::string said;
  const std::string command = "xdotool getwindowgeometry " + std::to_string(window.winId()) + " 2>&1";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) said.append(buffer, got);
    pclose(pipe);
  }
  std::smatch position, size;
  if (!std::regex_search(said, position, std::regex(R"(Position: (-?\d+),(-?\d+))")) ||
      !std::regex_search(said, size, std::regex(R"(Geometry: (\d+)x(\d+))")))
    return {};
  return position[1].str() + "," + position[2].str() + " " + size[1].str() + "x" + size[2].str();
}

// Waits until the box stands where the window manager leaves it: shown, and
// placed the same on the server and in Qt on consecutive looks.
inline bool standsStill(QWidget& box) {
  WaitingFor waiting("a window to be shown and stand still");
  if (!QTest::qWaitForWindowExposed(&box, kStateBoundMs)) return false;
  std::string lastPlace;
  QPoint lastPos;
  int sameLooks = 0;
  return QTest::qWaitFor(
      [&] {
        const std::string place = placeOnServer(box);
        const QPoint pos = box.pos();
        sameLooks = !place.empty() && place == lastPlace && pos == lastPos ? sameLooks + 1 : 0;
        lastPlace = place;
        lastPos = pos;
        return sameLooks >= 2;
      },
      30000);
}

}  // namespace kelo::testing
