#pragma once

#include <QImage>
#include <string>
#include <sys/types.h>

namespace kelo::testing {

// A private Xvfb server that keeps its frame buffer in a file, so a test sees
// what the screen shows, and optionally a compositing manager on it.
class XvfbDisplay {
 public:
  // Starts the server (and the manager); ok() says whether it runs.
  XvfbDisplay(int width, int height, bool compositor);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool ok() const { return display_ >= 0; }
  const std::string& problem() const { return problem_; }
  // ":N", for DISPLAY.
  std::string name() const { return ":" + std::to_string(display_); }
  // The screen as the server holds it now.
  QImage screen() const;

 private:
  int display_ = -1;
  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string folder_;
  std::string problem_;
};

// The 32 bits per pixel images Xvfb writes (XWD format); a null image for
// anything else.
QImage readXwd(const std::string& path);

}  // namespace kelo::testing
