/*
 * Gives each test a fresh folder under the system's temporary folder, removed with its contents on
 * destruction, and reads or writes whole files as raw bytes.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelo::testing {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "kelo-test-XXXXXX").string();
  // mkdtemp fills in the X's in place and creates the folder, so the string's own buffer is
  // passed.
  if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = templ;
}

TempDir::~TempDir() {
  // The error_code form keeps the destructor from throwing when removal fails.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace kelo::testing
