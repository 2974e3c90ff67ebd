#pragma once

// The pointer moved, its button pressed and keys typed through the X server
// itself (the XTEST extension), so grabs, window managers, the server's
// keyboard focus and Qt's own handling of presses take part as they do for
// a user's hand. Needs the xcb
// platform; libXtst and libX11 are loaded here, so the tests link neither.

#include <QGuiApplication>
#include <QPoint>
#include <QTest>
#include <algorithm>
#include <dlfcn.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace kelo::testing {

class XInput {
 public:
  XInput() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) display_ = x11->display();
    // Kept loaded for good: the extension hooks into the display's closing,
    // which Qt does at its own end.
    xtst_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    x11_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (xtst_) {
      motion_ = reinterpret_cast<Motion>(dlsym(xtst_, "XTestFakeMotionEvent"));
      button_ = reinterpret_cast<Button>(dlsym(xtst_, "XTestFakeButtonEvent"));
      key_ = reinterpret_cast<Key>(dlsym(xtst_, "XTestFakeKeyEvent"));
    }
    if (x11_) {
      flush_ = reinterpret_cast<Flush>(dlsym(x11_, "XFlush"));
      keysym_ = reinterpret_cast<Keysym>(dlsym(x11_, "XStringToKeysym"));
      keycode_ = reinterpret_cast<Keycode>(dlsym(x11_, "XKeysymToKeycode"));
    }
  }
  ~XInput() {
    if (xtst_) dlclose(xtst_);
    if (x11_) dlclose(x11_);
  }
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  bool ok() const { return display_ && motion_ && button_ && flush_ && key_ && keysym_ && keycode_; }

  // Each step is sent and given time to arrive before the next.
  void moveTo(QPoint global) {
    motion_(display_, -1, global.x(), global.y(), 0);
    settle();
  }
  void press() {
    button_(display_, 1, 1, 0);
    settle();
  }
  void release() {
    button_(display_, 1, 0, 0);
    settle();
  }
  void clickAt(QPoint global) {
    moveTo(global);
    press();
    release();
  }
  // Turns the wheel by `clicks` notches, down (positive) or up, where the
  // pointer is.
  void wheel(int clicks) {
    const unsigned int button = clicks > 0 ? 5 : 4;
    for (int i = 0; i < (clicks > 0 ? clicks : -clicks); ++i) {
      button_(display_, button, 1, 0);
      button_(display_, button, 0, 0);
      settle();
    }
  }
  // A click as quick as a hand's or xdotool's: the release follows the
  // press before the program has seen either.
  void quickClickAt(QPoint global) {
    moveTo(global);
    button_(display_, 1, 1, 0);
    button_(display_, 1, 0, 0);
    settle();
  }
  // Presses and releases the key of an X keysym name ("Tab", "a", "1"),
  // with the keys of `held` ("Control_L") down meanwhile; the keys go where
  // the server has the keyboard focus. False for a name the keyboard lacks.
  bool key(const char* name, std::initializer_list<const char*> held = {}) {
    std::vector<unsigned int> down;
    for (const char* modifier : held) down.push_back(codeOf(modifier));
    const unsigned int code = codeOf(name);
    if (code == 0 || std::find(down.begin(), down.end(), 0u) != down.end()) return false;
    for (const unsigned int m : down) key_(display_, m, 1, 0);
    key_(display_, code, 1, 0);
    key_(display_, code, 0, 0);
    for (auto m = down.rbegin(); m != down.rend(); ++m) key_(display_, *m, 0, 0);
    settle();
    return true;
  }
  // Types digits and letters, one key each.
  bool type(const std::string& text) {
    for (const char c : text)
      if (!key(std::string(1, c).c_str())) return false;
    return true;
  }

 private:
  unsigned int codeOf(const char* name) {
    const unsigned long sym = keysym_(name);
    return sym == 0 ? 0 : keycode_(display_, sym);
  }

  using Motion = int (*)(Display*, int, int, int, unsigned long);
  using Button = int (*)(Display*, unsigned int, int, unsigned long);
  using Flush = int (*)(Display*);
  using Key = int (*)(Display*, unsigned int, int, unsigned long);
  using Keysym = unsigned long (*)(const char*);
  using Keycode = unsigned char (*)(Display*, unsigned long);

  void settle() {
    flush_(display_);
    QTest::qWait(60);
  }

  Display* display_ = nullptr;
  void* xtst_ = nullptr;
  void* x11_ = nullptr;
  Motion motion_ = nullptr;
  Button button_ = nullptr;
  Flush flush_ = nullptr;
  Key key_ = nullptr;
  Keysym keysym_ = nullptr;
  Keycode keycode_ = nullptr;
};

}  // namespace kelo::testing
