#include "generate/line_sink.h"

#include "generate/generation_error.h"

namespace kelo {

FileLineSink::FileLineSink(std::filesystem::path path) : path_(std::move(path)) {
  out_.open(path_, std::ios::binary | std::ios::trunc);
  if (!out_) throw GenerationError("cannot create " + path_.string());
}

FileLineSink::~FileLineSink() {
  if (out_.is_open()) out_.close();
}

void FileLineSink::writeLine(std::string_view text) {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.write("\r\n", 2);
  if (!out_) throw GenerationError("cannot write " + path_.string());
}

void FileLineSink::close() {
  if (!out_.is_open()) return;
  out_.flush();
  const bool ok = static_cast<bool>(out_);
  out_.close();
  if (!ok || out_.fail()) throw GenerationError("cannot write " + path_.string());
}

std::string StringLineSink::text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace kelo
