#include "project/projectfile/project_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "project/dialogs.h"
#include "project/project_model.h"
#include "project/projectfile/record_table.h"
#include "startup/version.h"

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
      case RecordForm::T: line(textOf(m_, r) + suffix); break;
      case RecordForm::C: line(std::to_string(m_.get<CheckBox>(r.control).value()) + suffix); break;
      case RecordForm::O: line((m_.get<OptionButton>(r.control).value() ? "1" : "0") + suffix); break;
      case RecordForm::B: {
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
      case RecordForm::I: {
        // One name carries over between the I records: an index outside its
        // table repeats the name written before it.
        const int index = m_.get<ListBox>(r.control).listIndex();
        const auto names = choiceNames(r.control);
        if (index >= 0 && static_cast<std::size_t>(index) < names.size())
          choiceName_ = std::string(names[static_cast<std::size_t>(index)]);
        line(std::to_string(index) + suffix + choiceName_);
        break;
      }
      case RecordForm::A: {
        const int index = m_.get<ListBox>(r.control).listIndex();
        line(alignmentLines()[index >= 0 && index < 4 ? static_cast<std::size_t>(index) : 0]);
        break;
      }
      case RecordForm::W: line(m_.get<TextBox>(r.control).text()); break;
      case RecordForm::N: line(" " + std::to_string(m_.get<CheckBox>(r.control).value()) + " "); break;
      case RecordForm::V: line(banner()); break;
      case RecordForm::LL: {
        const auto& items = m_.get<ListBox>(r.control).items();
        for (std::size_t i = 0; i < items.size(); ++i) line(items[i] + suffix + std::to_string(i + 1));
        line(kListEnd);
        break;
      }
      case RecordForm::RL: {
        for (const std::string& item : m_.get<ListBox>(r.control).items()) {
          if (oneLine(item) == kListEnd && problem_.empty())
            problem_ = "The entry \"xxx\" of the list \"" + std::string(r.label) +
                       "\" would end that list when the project is loaded again. Please rename or remove it "
                       "before saving.";
          line(item);
        }
        line(kListEnd);
        break;
      }
    }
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

// Owns a file descriptor.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Writes `text` to `path` through a temporary file in the same folder and a
// rename, so the file on disk is always either the old or the new one. The
// file holds passwords: only its owner may read it.
std::string writeWhole(const std::string& path, const std::string& text) {
  std::string tmp = path + ".XXXXXX";
  FileHandle fd(::mkstemp(tmp.data()));
  if (fd.get() < 0) return std::strerror(errno);
  auto fail = [&tmp](int err) {
    ::unlink(tmp.c_str());
    return std::string(std::strerror(err));
  };
  if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0) return fail(errno);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (!fd.close()) return fail(errno);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno);
  return {};
}

void tell(Dialogs& dialogs, const std::string& prompt) {
  MessageBoxRequest box;
  box.prompt = prompt;
  box.buttons = kStyleCritical;
  box.title = "Save Project";
  box.shadowLevel = 53;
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
  if (const std::string error = writeWhole(path, encoded.text); !error.empty()) {
    tell(dialogs, "The project could not be saved to " + path + ": " + error + ".");
    return false;
  }
  model.shared.projectChanged = false;
  model.frmSave.saved.setVisible(true);
  return true;
}

}  // namespace kelo
