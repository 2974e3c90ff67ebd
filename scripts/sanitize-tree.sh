# Sourced by scripts/sanitize and scripts/fuzz, which share build-sanitize/:
#   configure_sanitize_tree
# configures it with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# the program's libraries instrumented for libFuzzer too (KELO_FUZZ), so that
# one tree holds the core's tests and the fuzz targets and the core compiles
# once for both. A Debug build with line tables only (-g1): reports name each
# frame's function, file and line, and assertions stay on.
configure_sanitize_tree() {
  # A compiler cache, where one is installed, spares rebuilding unchanged files.
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # A tree an earlier GCC build configured starts afresh: given another
  # compiler, CMake deletes its cache and configures again without the
  # options given with it (KELO_FUZZ among them).
  if [ -f build-sanitize/CMakeCache.txt ] &&
     ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' build-sanitize/CMakeCache.txt; then
    rm -rf build-sanitize/CMakeCache.txt build-sanitize/CMakeFiles
  fi
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  stage "configure build-sanitize/" cmake -S . -B build-sanitize -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DKELO_SANITIZE=ON -DKELO_FUZZ=ON >/dev/null
}
