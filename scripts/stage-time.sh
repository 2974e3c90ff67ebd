# Sourced by scripts/build, scripts/test and the sanitizer and fuzz scripts:
#   stage NAME COMMAND [ARGS...]
# runs the command and prints, at its end, its wall time and the CPU time of
# it and everything it ran, so that a slow stage stands out in CI's log.
stage() {
  local TIMEFORMAT="stage $1: %0R s wall, %0U s user + %0S s system CPU"
  shift
  time "$@"
}
