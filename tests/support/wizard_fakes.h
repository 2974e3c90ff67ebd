#pragma once

// Test doubles for what the page logic needs from outside the model, and a
// bundle of them ready to hand to the logic.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/help_viewer.h"
#include "services/input_boxes.h"
#include "pages/wizard/page_windows.h"
#include "base/web_address.h"
#include "pages/wizard/wizard_services.h"
#include "services/settings_store.h"
#include "support/scripted_dialogs.h"

namespace kelo::testing {

// Settings in memory; every write is recorded in order.
class FakeSettings : public SettingsStore {
 public:
  std::optional<std::string> get(std::string_view section, std::string_view key) const override {
    auto it = values.find({std::string(section), std::string(key)});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool set(std::string_view section, std::string_view key, const std::string& value) override {
    writes.push_back(std::string(section) + "/" + std::string(key) + "=" + value);
    values[{std::string(section), std::string(key)}] = value;
    return true;
  }

  std::map<std::pair<std::string, std::string>, std::string> values;
  std::vector<std::string> writes;
};

class FakeHelp : public HelpViewer {
 public:
  void showTopic(int topic) override { topics.push_back(topic); }
  void closeAll() override { ++closed; }
  std::vector<int> topics;
  int closed = 0;
};

class FakeUrls : public UrlOpener {
 public:
  bool openUrl(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

// Answers input boxes from a script (Cancel when it is empty).
class ScriptedInputs : public InputBoxes {
 public:
  std::string inputBox(const InputBoxRequest& request) override {
    asked.push_back(request);
    if (answers.empty()) return {};
    std::string a = answers.front().value_or(std::string());
    answers.pop_front();
    return a;
  }
  std::optional<std::string> multiLineBox(const InputBoxRequest& request) override {
    asked.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<std::optional<std::string>> answers;
  std::vector<InputBoxRequest> asked;
};

// Every fake, wired into one WizardServices; pauses and the end of the
// program are counted.
struct FakeWizardServices {
  ScriptedDialogs dialogs;
  ScriptedInputs inputs;
  FakeHelp help;
  FakeUrls urls;
  FakeSettings settings;
  PageWindows windows;
  std::vector<double> pauses;
  int quits = 0;
  WizardServices services{
      dialogs, inputs, help, urls, settings, windows, [this](double s) { pauses.push_back(s); }, [this] { ++quits; }};
};

}  // namespace kelo::testing
