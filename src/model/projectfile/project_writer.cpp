#include "model/projectfile/project_writer.h"

#include <cstring>
#include <filesystem>

#include "base/atomic_file.h"
#include "services/dialogs.h"
#include "model/project_model.h"
#include "model/projectfile/record_table.h"
#include "services/version.h"

namespace kelo {

namespace {

constexpr std::string_view kEol = "\r\n";

// A line break inside a value would split its record in two and shift every
// record after it; it is written as a blank.
std::string oneLine(std::string_view value) {
  std::string s(value);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

std::string textOf(const ProjectModel& m, const RecordSpec& r) {
  Control* c = m.find(r.control);
  if (auto* t = dynamic_cast<TextBox*>(c)) return t->text();
  if (auto* d = dynamic_cast<DriveList*>(c)) return d->drive();
  if (auto* f = dynamic_cast<FolderList*>(c)) return f->path();
  return {};
}

class Encoder {
 public:
  explicit Encoder(const ProjectModel& m) : m_(m) {}

  EncodedProject run() {
    for (const RecordSpec& r : projectRecords()) record(r);
    return {std::move(out_), std::move(problem_)};
  }

 private:
  void line(std::string_view text) {
    out_ += oneLine(text);
    out_ += kEol;
  }

  void record(const RecordSpec& r) {
    const std::string suffix(r.suffix);
    switch (r.form) {
      case RecordForm::Text: line(textOf(m_, r) + suffix); break;
      case RecordForm::CheckBox: line(std::to_string(m_.get<CheckBox>(r.control).value()) + suffix); break;
      case RecordForm::Option: line((m_.get<OptionButton>(r.control).value() ? "1" : "0") + suffix); break;
      case RecordForm::TrueFalse: {
        const bool on = r.item >= 0 ? m_.get<CheckList>(r.control).checked(static_cast<std::size_t>(r.item))
                                    : m_.get<OptionButton>(r.control).value();
        line((on ? "True" : "False") + suffix);
        break;
      }
      case RecordForm::RGB: {
        const RgbTriple& c = m_.designRgb[*r.colour];
        line(std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + suffix);
        break;
      }
      case RecordForm::ListIndex: listIndexLine(r, suffix); break;
      case RecordForm::Alignment: {
        const int index = m_.get<ListBox>(r.control).listIndex();
        line(alignmentLines()[index >= 0 && index < 4 ? static_cast<std::size_t>(index) : 0]);
        break;
      }
      case RecordForm::WholeLine: line(m_.get<TextBox>(r.control).text()); break;
      case RecordForm::CheckBoxNumber: line(" " + std::to_string(m_.get<CheckBox>(r.control).value()) + " "); break;
      case RecordForm::Banner: line(banner()); break;
      case RecordForm::ItemList: itemListLines(r, suffix); break;
      case RecordForm::PlainList: plainListLines(r); break;
    }
  }

  // One name carries over between the I records: an index outside its
  // table repeats the name written before it.
  void listIndexLine(const RecordSpec& r, const std::string& suffix) {
    const int index = m_.get<ListBox>(r.control).listIndex();
    const auto names = choiceNames(r.control);
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
      choiceName_ = std::string(names[static_cast<std::size_t>(index)]);
    line(std::to_string(index) + suffix + choiceName_);
  }

  // Each item numbered from one, then the list's end.
  void itemListLines(const RecordSpec& r, const std::string& suffix) {
    const auto& items = m_.get<ListBox>(r.control).items();
    for (std::size_t i = 0; i < items.size(); ++i) line(items[i] + suffix + std::to_string(i + 1));
    line(kListEnd);
  }

  // Each item as it is, then the list's end; an item that reads as the end
  // is the save's problem, named once.
  void plainListLines(const RecordSpec& r) {
    for (const std::string& item : m_.get<ListBox>(r.control).items()) {
      if (oneLine(item) == kListEnd && problem_.empty())
        problem_ = "The entry \"xxx\" of the list \"" + std::string(r.label) +
                   "\" would end that list when the project is loaded again. Please rename or remove it "
                   "before saving.";
      line(item);
    }
    line(kListEnd);
  }

  std::string banner() const {
    return "<!-- " + m_.frmDesign.companyName.text() + " - project file of Kelo! version " +
           std::string(versionString()) + " -->";
  }

  const ProjectModel& m_;
  std::string out_;
  std::string problem_;
  std::string choiceName_;
};

void tell(Dialogs& dialogs, const std::string& prompt) {
  MessageBoxRequest box;
  box.prompt = prompt;
  box.style = MessageStyle::Critical;
  box.title = "Save Project";
  box.shadowLevel = ShadowLevel::Light;
  dialogs.msgBox(box);
}

}  // namespace

EncodedProject encodeProject(const ProjectModel& model) { return Encoder(model).run(); }

std::optional<std::string> projectNameProblem(const std::string& name) {
  if (name.empty()) return "Please enter a project name.";
  for (const char c : name) {
    if (c == '/' || c == '\\') return "A project name cannot hold \"/\" or \"\\\".";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "A project name cannot hold control characters.";
  }
  if (name == "." || name == "..") return "Please enter a project name.";
  return std::nullopt;
}

std::string projectFilePath(const ProjectModel& model) {
  std::string folder = model.frmSave.saveDir.path();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + model.frmSave.projectName.text() + ".sss";
}

bool saveProject(ProjectModel& model, Dialogs& dialogs) {
  if (auto problem = projectNameProblem(model.frmSave.projectName.text())) {
    tell(dialogs, *problem);
    return false;
  }
  if (model.frmSave.saveDir.path().empty()) {
    tell(dialogs, "Please choose the folder to save the project in.");
    return false;
  }
  EncodedProject encoded = encodeProject(model);
  if (!encoded.problem.empty()) {
    tell(dialogs, encoded.problem);
    return false;
  }
  const std::string path = projectFilePath(model);
  if (const int error = writeFileAtomically(path, encoded.text)) {
    tell(dialogs, "The project could not be saved to " + path + ": " + std::strerror(error) + ".");
    return false;
  }
  model.shared.projectChanged = false;
  model.frmSave.saved.setVisible(true);
  return true;
}

}  // namespace kelo
