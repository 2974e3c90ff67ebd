# Sourced by scripts/test and scripts/sanitize:
#   test_jobs MIB_PER_TEST [MIB_KEPT]
# prints how many tests ctest runs at a time. KELO_TEST_JOBS sets it;
# otherwise three a core: a test waits in part (on a server's answer, on
# Chromium, on Wine's start), and even on two cores, where the tests keep
# both busy, six at a time ended sooner than two; but no more than the
# memory available, less MIB_KEPT (for compilers running beside the tests),
# holds at MIB_PER_TEST each; at least one.
#
# What one test or compiler takes at its peak (docs/build-and-test.md): a
# release test up to 2 GiB (the ASP and PHP servers, Chromium, the matrix's
# Wine); a sanitizer test as much, with the sanitizers' shadow memory; a
# compiler of a tree built beside the tests under 1 GiB (740 MiB measured).
release_test_mib=2048
sanitizer_test_mib=2048
compiler_mib=1024
test_jobs() {
  if [ -n "${KELO_TEST_JOBS:-}" ]; then
    echo "$KELO_TEST_JOBS"
    return
  fi
  local per_test=$1 kept=${2:-0} available jobs
  available=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)
  jobs=$((3 * $(nproc)))
  if [ -n "$available" ] && [ $(((available - kept) / per_test)) -lt "$jobs" ]; then
    jobs=$(((available - kept) / per_test))
  fi
  [ "$jobs" -ge 1 ] || jobs=1
  echo "$jobs"
}
