#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace kelo {

class RunContext;

// Every file writer of a run, in the driver's call order.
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

// The table with every writer the program has.
WriterTable installedWriters();

}  // namespace kelo
