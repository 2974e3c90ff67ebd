# Writes a C++ source holding every file under ROOT, byte for byte, as the
# table that siteFiles() returns (see src/writers/scripts/site_files.h), so
# the program carries the files of its generated sites without its media
# folder.
#
#   cmake -DROOT=folder -DOUT=file.cpp -P embed_files.cmake

if(NOT ROOT OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DROOT=folder -DOUT=file.cpp -P embed_files.cmake")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "embed_files: no files under ${ROOT}")
endif()

set(arrays "")
set(rows "")
set(index 0)
foreach(name IN LISTS files)
  file(READ "${ROOT}/${name}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  if(size EQUAL 0)
    message(FATAL_ERROR "embed_files: ${name} is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line (CMake's expressions have no counted repeat).
  string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char kFile${index}[${size}] = {\n    ${bytes}\n};\n\n")
  string(APPEND rows "      {\"${name}\", bytesOf(kFile${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Written by cmake/embed_files.cmake from the files under ${ROOT}; do not edit.

#include <array>
#include <cstddef>
#include <string_view>

#include \"writers/scripts/site_files.h\"

namespace kelo {
namespace {

${arrays}template <std::size_t N>
std::string_view bytesOf(const unsigned char (&bytes)[N]) {
  return {reinterpret_cast<const char*>(bytes), N};
}

}  // namespace

std::span<const SiteFile> siteFiles() {
  static const std::array<SiteFile, ${index}> kFiles{{
${rows}  }};
  return kFiles;
}

}  // namespace kelo
")

file(WRITE "${OUT}" "${text}")
