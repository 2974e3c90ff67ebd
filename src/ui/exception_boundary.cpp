#include "ui/exception_boundary.h"

#include <exception>
#include <iostream>
#include <string>

#include "services/dialogs.h"

namespace kelo {

namespace {

Dialogs* installed = nullptr;

void show(const std::string& text) noexcept {
  try {
    if (installed) {
      MessageBoxRequest box = messageBox(text, MessageStyle::Critical, "Kelo Error", ShadowLevel::Soft);
      box.noPointer = true;
      installed->msgBox(box);
      return;
    }
  } catch (...) {
    // The box itself failed: the standard error stream still hears of it.
  }
  std::cerr << "kelogen: " << text << '\n';
}

}  // namespace

void setBoundaryDialogs(Dialogs* dialogs) { installed = dialogs; }

Dialogs* boundaryDialogs() { return installed; }

void runGuarded(const std::function<void()>& reaction) noexcept {
  try {
    reaction();
  } catch (const std::exception& e) {
    show(std::string("The action could not be completed: ") + e.what());
  } catch (...) {
    show("The action could not be completed because of an unexpected failure.");
  }
}

}  // namespace kelo
