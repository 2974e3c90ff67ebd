#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// Where generated lines go. Every line the program writes into a generated
// file ends with CR LF.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void writeLine(std::string_view text) = 0;
};

// Who may read a generated file: as the user's file mode mask lets (or as
// the file it replaces allowed), or its owner only (the connection includes,
// which hold the database password), from the moment it exists.
enum class FileAccess { Usual, OwnerOnly };

// A generated file, replaced when it exists: the new one keeps the old one's
// permissions (an owner-only one is owner-only whatever the old one was),
// and a symbolic link or a second name leads to the new text. Throws
// GenerationError when the file cannot be created or written.
class FileLineSink : public LineSink {
 public:
  explicit FileLineSink(std::filesystem::path path, FileAccess access = FileAccess::Usual);
  ~FileLineSink() override;
  FileLineSink(const FileLineSink&) = delete;
  FileLineSink& operator=(const FileLineSink&) = delete;

  void writeLine(std::string_view text) override;
  // Flushes and reports a failed write; the destructor closes quietly.
  void close();
  const std::filesystem::path& path() const { return path_; }

 private:
  // Lines go to the file in large blocks: one write for many lines.
  static constexpr std::size_t kBlock = 1 << 16;
  void flushBlock();

  std::filesystem::path path_;
  std::ofstream out_;
  std::string buffer_;
};

// Lines kept in memory, for the tests of page fragments and for text assembled before
// it is written.
class StringLineSink : public LineSink {
 public:
  void writeLine(std::string_view text) override { lines_.emplace_back(text); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines joined as they would stand in a file.
  std::string text() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace kelo
