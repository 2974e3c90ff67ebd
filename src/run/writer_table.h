#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace kelo {

class RunContext;
struct RunOptions;

// Every file writer of a run, in the driver's call order (the order of the
// registration rows, which a check at compile time holds to this one).
enum class WriterId {
  TooltipScript,
  TooltipStyles,
  SearchTooltipStyles,
  AddPage,
  AddFormPage,
  DetailPage,
  EditDetailPage,
  EditUpdatePage,
  HeaderInclude,
  MenuPage,
  SearchFormPage,
  SearchResultsPage,
  PersonalHeader,
  PersonalFooter,
  DeletePage,
  ReadmeFile,
  ConnectFile,
  GlobalStyles,
  ProjectStyles,
  MysqlDateFile,
  LoginFormPage,
  LoginCheckPage,
  LoginInvalidPage,
  LogoutPage,
  AdminLoginForm,
  AdminLogin,
  AdminLoginInvalid,
  AdminMenu,
  AdminHeader,
  AdminAddForm,
  AdminAdd,
  AdminSearchForm,
  AdminSearchResults,
  AdminEditDetail,
  AdminEditUpdate,
  AdminDelete,
  AdminStyles,
  AdminConnectFile,
};
inline constexpr std::size_t kWriterCount = static_cast<std::size_t>(WriterId::AdminConnectFile) + 1;

// One writer's registration: its id, its name, when a run calls it (read
// from the run's settled options) and the writer itself.
struct WriterRow {
  WriterId id;
  std::string_view name;
  bool (*wanted)(const RunOptions&);
  void (*write)(RunContext&);
};

// Every writer's row, in call order.
std::span<const WriterRow> writerRows();
// The row's condition: a run with these options calls the writer.
bool writerWanted(WriterId id, const RunOptions& options);

std::string_view writerName(WriterId id);

// The writers this build has. A writer that is not installed is left out of
// the run without a word.
class WriterTable {
 public:
  using Writer = std::function<void(RunContext&)>;

  void install(WriterId id, Writer writer) { writers_[index(id)] = std::move(writer); }
  const Writer* find(WriterId id) const {
    const auto& w = writers_[index(id)];
    return w ? &w : nullptr;
  }

  // The rich-text editor's files, written before the template check when
  // memo fields use the editor; the writer traps its own failures.
  void installEditorFiles(Writer writer) { editorFiles_ = std::move(writer); }
  const Writer* editorFiles() const { return editorFiles_ ? &editorFiles_ : nullptr; }

 private:
  static std::size_t index(WriterId id) { return static_cast<std::size_t>(id); }
  std::array<Writer, kWriterCount> writers_;
  Writer editorFiles_;
};

// The table with every writer the program has: each row's writer and the
// editor files.
WriterTable installedWriters();

}  // namespace kelo
