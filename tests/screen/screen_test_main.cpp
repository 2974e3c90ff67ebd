// Runs the screen tests on a private Xvfb server through Qt's xcb platform;
// "--compositor" runs a compositing manager on it as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "screen_test_env.h"
#include "xvfb_display.h"

namespace kelo::testing {
XvfbDisplay* screenDisplay = nullptr;
bool withCompositor = false;
}  // namespace kelo::testing

int main(int argc, char** argv) {
  using namespace kelo::testing;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--compositor") == 0) withCompositor = true;
  XvfbDisplay display(1024, 600, withCompositor);
  const char* required = std::getenv("KELO_REQUIRE_SERVICES");
  if (!display.ok()) {
    std::cerr << "no X server for the screen tests: " << display.problem() << "\n";
    // Without the packages the tests cannot run; CI installs them and must run them.
    return required && std::string(required) == "1" ? 1 : 0;
  }
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  screenDisplay = &display;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
