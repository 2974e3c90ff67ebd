#!/usr/bin/env bash
# A user's demo and the tests on one machine. A demo (scripts/run-example on
# its default ports, in a home of its own) is started first; then the test
# servers (MariaDB, FTP, PHP) start as the tests start them and an example is
# checked as the example tests check it. None of them may fail or take a port
# of the demo's range 33470-33499, and the demo must still answer afterwards.
# A port held by another program is passed over by binding the next one.
set -uo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
scripts="$root/scripts"
[[ -n "${KELO_KELOGEN:-}" ]] || { echo "KELO_KELOGEN is not set" >&2; exit 2; }

work=$(mktemp -d /tmp/kelo-beside-demo.XXXXXX)
demo_pid="" holder_pid=""
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# shellcheck disable=SC2317  # run by the trap
finish() {
  KELO_TEST_RUNDIR="$work/services" "$scripts/mariadb-stop" >/dev/null 2>&1
  KELO_TEST_RUNDIR="$work/services" "$scripts/ftp-stop" >/dev/null 2>&1
  "$scripts/php-stop" "$work/php" >/dev/null 2>&1
  "$scripts/php-stop" "$work/php-next" >/dev/null 2>&1
  [[ -n "$holder_pid" ]] && kill "$holder_pid" 2>/dev/null
  if [[ -n "$demo_pid" ]] && kill -0 "$demo_pid" 2>/dev/null; then
    # The demo stops its own servers on TERM, as on Ctrl-C.
    kill -TERM "$demo_pid" 2>/dev/null
    for _ in $(seq 1 120); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.5; done
  fi
  rm -rf "$work"
}
trap finish EXIT

in_demo_range() { (($1 >= 33470 && $1 <= 33499)); }

# An address's status code, through PHP (no other HTTP client needed).
status_of() {
  # shellcheck disable=SC2016  # PHP code, not shell
  php -r '@file_get_contents($argv[1], false, stream_context_create(["http" => ["ignore_errors" => true, "timeout" => 20]]));
          echo explode(" ", $http_response_header[0] ?? "- 0")[1];' "$1"
}

# --- the user's demo ---------------------------------------------------------
mkdir -p "$work/demo-home"
env -u KELO_EXAMPLE_DB_PORT -u KELO_EXAMPLE_WEB_PORT XDG_DATA_HOME="$work/demo-home" \
  setsid "$scripts/run-example" dogs >"$work/demo.log" 2>&1 </dev/null &
demo_pid=$!
url=""
for _ in $(seq 1 600); do
  url=$(sed -n 's/.* is running\. Open  \(http[^ ]*\).*/\1/p' "$work/demo.log")
  [[ -n "$url" ]] && break
  kill -0 "$demo_pid" 2>/dev/null || break
  sleep 0.5
done
if [[ -z "$url" ]]; then
  cat "$work/demo.log" >&2
  echo "FAIL: the demo did not start" >&2
  exit 1
fi
demo_db=$(sed -n 's/.*MariaDB (pid [0-9]*) on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/demo.log")
demo_web=${url#http://127.0.0.1:}
demo_web=${demo_web%%/*}
echo "demo: database on $demo_db, pages on $demo_web ($url)"
in_demo_range "$demo_db" || fail "the demo's database port $demo_db is outside 33470-33479"
in_demo_range "$demo_web" || fail "the demo's web port $demo_web is outside 33480-33499"

# --- the test servers, as scripts/test starts them ----------------------------
export KELO_TEST_RUNDIR="$work/services"
if "$scripts/mariadb-start"; then
  # shellcheck disable=SC1091
  port=$(. "$KELO_TEST_RUNDIR/mariadb.env" && echo "$KELO_TEST_MYSQL_PORT")
  in_demo_range "$port" && fail "the test MariaDB server took the demo's port $port"
else
  fail "mariadb-start failed beside the demo"
fi
if "$scripts/ftp-start"; then
  # shellcheck disable=SC1091
  ports=$(. "$KELO_TEST_RUNDIR/ftp.env" && echo "$KELO_TEST_FTP_PORT $KELO_TEST_FTP_TLS_PORT")
  for port in $ports; do in_demo_range "$port" && fail "the test FTP server took the demo's port $port"; done
else
  fail "ftp-start failed beside the demo"
fi
mkdir -p "$work/doc"
echo ok >"$work/doc/ok.txt"
if "$scripts/php-start" "$work/doc" "$work/php"; then
  # shellcheck disable=SC1091
  php_url=$(. "$work/php/php.env" && echo "$KELO_PHP_URL")
  port=${php_url##*:}
  in_demo_range "$port" && fail "the test PHP server took the demo's port $port"
  [[ $(status_of "$php_url/ok.txt") == 200 ]] || fail "the test PHP server does not answer"
else
  fail "php-start failed beside the demo"
fi

# A port another program holds (here one taken just now in the tests' range)
# is passed over: the server binds the next one.
python3 - "$work/held" <<'PY' &
import random, socket, sys, time
s = socket.socket()
while True:
    try:
        port = random.randrange(20000, 32700)
        s.bind(("127.0.0.1", port))
        break
    except OSError:
        continue
s.listen()
with open(sys.argv[1] + ".tmp", "w") as out:
    out.write(str(port))
__import__("os").replace(sys.argv[1] + ".tmp", sys.argv[1])
time.sleep(600)
PY
holder_pid=$!
for _ in $(seq 1 100); do [[ -s "$work/held" ]] && break; sleep 0.1; done
held=$(cat "$work/held")
if out=$("$scripts/php-start" "$work/doc" "$work/php-next" "$held-$((held + 20))"); then
  # shellcheck disable=SC1091
  port=$(. "$work/php-next/php.env" && echo "${KELO_PHP_URL##*:}")
  echo "port $held held elsewhere: $out"
  ((port > held && port <= held + 20)) || fail "php-start took $port for the range $held-$((held + 20)) whose first port is held"
else
  fail "php-start gave up although $held-$((held + 20)) has free ports"
fi
if "$scripts/php-start" "$work/doc" "$work/php-held" "$held" 2>"$work/held.err"; then
  "$scripts/php-stop" "$work/php-held"
  fail "php-start reported success on the held port $held"
else
  grep -q "port $held is taken" "$work/held.err" || fail "php-start on a held port: $(cat "$work/held.err")"
fi

# --- an example checked as the example tests check it ---------------------------
if ! "$root/tests/e2e/example/run_example_check.sh" dogs --check >"$work/check.log" 2>&1; then
  cat "$work/check.log" >&2
  fail "the example check failed beside the demo"
fi
for port in $(sed -n 's/.*on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/check.log"); do
  in_demo_range "$port" && fail "the example check took the demo's port $port"
done

# --- the demo is untouched ------------------------------------------------------
kill -0 "$demo_pid" 2>/dev/null || fail "the demo stopped"
[[ $(status_of "$url") == 200 ]] || fail "the demo's page $url no longer answers"

[[ $failed -eq 0 ]] || { echo "--- the demo's output:" >&2; cat "$work/demo.log" >&2; exit 1; }
echo "tests beside a running demo: passed"
