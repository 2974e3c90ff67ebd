/*
 * Asks for a folder name, trims it, checks it, and makes the folder inside the parent. Each
 * refusal or failure is told in a Critical balloon and gives nothing back.
 */
#include "pages/wizard/new_folder.h"

#include <filesystem>
#include <system_error>

#include "pages/wizard/wizard_services.h"
#include "services/dialogs.h"
#include "services/input_boxes.h"

namespace kelo {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "New Folder";

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // Only spaces and tabs are cut, at both ends. For "  a b " first is 2 and the last kept index is
  // 4, so the length is 4-2+1=3, giving "a b".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Why a typed name cannot be a folder here, or "" when it can.
std::string refusal(const std::string& name) {
  if (name == "." || name == "..") return "Please type the name of a new folder.";
  for (unsigned char c : name) {
    if (c == '/') return "A folder name cannot hold \"/\": please type the name of one folder.";
    // Because c is unsigned, bytes above 0x7F pass, and only bytes below 0x20 and 0x7F itself are
    // refused.
    if (c < 0x20 || c == 0x7F) return "A folder name cannot hold control characters.";
  }
  return {};
}

void tell(WizardServices& services, const std::string& prompt) {
  services.dialogs.msgBox(messageBox(prompt, MessageStyle::Critical, kTitle, ShadowLevel::Softer));
}

}  // namespace

std::optional<std::string> makeNewFolder(WizardServices& services, const std::string& parent) {
  if (parent.empty()) return std::nullopt;
  InputBoxRequest ask;
  ask.prompt = "Name of the new folder in " + parent + ":";
  ask.title = kTitle;
  const std::string name = trimmed(services.inputs.inputBox(ask));
  if (name.empty()) return std::nullopt;
  if (const std::string why = refusal(name); !why.empty()) {
    tell(services, why);
    return std::nullopt;
  }
  const fs::path folder = fs::path(parent) / name;
  std::error_code ec;
  // When exists itself fails it sets ec and gives false, so the name goes on to the create step.
  if (fs::exists(folder, ec)) {
    tell(services, "There is already a folder or file named " + name + " in " + parent + ".");
    return std::nullopt;
  }
  // create_directory gives false on an error and also when the folder already exists. In the
  // second case ec stays clear, so no reason is appended.
  if (!fs::create_directory(folder, ec)) {
    tell(services, "The folder " + folder.string() + " could not be made" + (ec ? ": " + ec.message() : "") + ".");
    return std::nullopt;
  }
  return folder.string();
}

}  // namespace kelo
