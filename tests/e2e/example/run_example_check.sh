#!/usr/bin/env bash
# scripts/run-example ARGS... as a test runs it: in a throw-away home, with
# the program the tests were built with (KELO_KELOGEN; nothing is built) and
# on the tests' ports (database 33400-33469, web 20000-32767), so that a
# user's own demo (33470-33499, ~/.local/share/kelo) is left alone.
set -uo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
[[ -n "${KELO_KELOGEN:-}" ]] || { echo "KELO_KELOGEN is not set" >&2; exit 2; }
home=$(mktemp -d /tmp/kelo-example-test.XXXXXX)
XDG_DATA_HOME="$home" KELO_EXAMPLE_DB_PORT=${KELO_EXAMPLE_DB_PORT:-33400-33469} \
  KELO_EXAMPLE_WEB_PORT=${KELO_EXAMPLE_WEB_PORT:-20000-32767} "$root/scripts/run-example" "$@"
rc=$?
rm -rf "$home"
exit $rc
