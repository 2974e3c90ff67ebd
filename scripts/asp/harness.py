"""Serves a folder of ASP pages over HTTP as IIS would, each page run by
the VBScript engine of Debian's wine64 (in a page host, with the
prelude's stand-ins of ASP's objects and ADODB), static files as they
are. Started by scripts/asp-start:

    harness.py DOCROOT STATEDIR FIRST LAST [START]

It binds the first port of FIRST..LAST it can (from START on, round) on
KELO_ASP_LISTEN's address (127.0.0.1 unless set; ::1 serves IPv6),
serving HTTPS with KELO_ASP_TLS_CERT and KELO_ASP_TLS_KEY (PEM files)
when they are set, writes STATEDIR/port and logs every request and every
failure (a VBScript error, a page IIS refuses or the runner cannot run, a
page that ends without its end, a fault of the server itself: each
answered 500) to STATEDIR/asp.log. The pages' stand-ins ask their
questions (the database, the Application) on a listener of their own on
127.0.0.1, plain HTTP, which answers nothing else, on a port the kernel
chooses.
"""

import http.server
import re
import os
import secrets
import signal
import socket
import ssl
import sys
import threading
import time
import traceback
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from database import Connections, register_driver  # noqa: E402
from host_locale import host_locale_env  # noqa: E402
from page_hosts import HOSTS_PATH, PageHosts  # noqa: E402
from page_program import PageRefused, translate  # noqa: E402
from page_run import PageRun, error_answer, windows_path, write_utf16  # noqa: E402
from request_values import cookie_values, read_cookies  # noqa: E402
from site_state import COOKIE_PREFIX, Application, Sessions  # noqa: E402
from vb_literal import read_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PRELUDE_PARTS = ["builtins.vbs", "values.vbs", "asp_objects.vbs", "adodb.vbs"]
STATIC_TYPES = {".html": "text/html", ".htm": "text/html", ".css": "text/css", ".js": "application/javascript",
                ".gif": "image/gif", ".jpg": "image/jpeg", ".jpeg": "image/jpeg", ".png": "image/png",
                ".txt": "text/plain", ".ico": "image/x-icon", ".svg": "image/svg+xml"}
BRIDGE_ESCAPE = re.compile("\x02([0b])")
# IIS's own limit of a form ASP reads (maxRequestEntityAllowed).
MOST_POSTED = 200000


class Harness:
    def __init__(self, root, state):
        self.root = os.path.abspath(root)
        self.state = os.path.abspath(state)
        self.runs_dir = os.path.join(self.state, "runs")
        os.makedirs(self.runs_dir, exist_ok=True)
        self.keep_runs = os.environ.get("KELO_ASP_KEEP_RUNS") == "1"
        self.page_timeout = 120
        self.wine = os.environ.get("KELO_WINE64", "/usr/lib/wine/wine64")
        # Wine finds the prefix's server under TMPDIR: the one it was started with.
        self.wine_env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                             TMPDIR=os.environ.get("KELO_WINE_TMPDIR") or os.environ.get("TMPDIR") or "/tmp")
        # The host's regional settings (KELO_ASP_LOCALE=de_DE: a German Windows').
        self.wine_env.update(host_locale_env(os.environ.get("KELO_ASP_LOCALE", ""),
                                             os.environ.get("KELO_ASP_LOCALES") or os.path.join(self.state, "locales")))
        # cscript by its full Windows path: by its bare name Wine's loader
        # runs it through start.exe, a second Windows process for each.
        self.hosts = PageHosts(self, "C:\\windows\\system32\\cscript.exe", os.path.join(HERE, "prelude", "host.vbs"),
                               windows_path)
        prelude = "\r\n".join(open(os.path.join(HERE, "prelude", p), encoding="utf-8").read() for p in PRELUDE_PARTS)
        self.prelude_path = os.path.join(self.state, "prelude.vbs")
        write_utf16(self.prelude_path, prelude.replace("\r\n", "\n").replace("\n", "\r\n"))
        chars_path = os.path.join(self.state, "chars.bin")
        with open(chars_path, "wb") as f:
            f.write(b"\xff\xfe" + b"".join(i.to_bytes(2, "little") for i in range(65536)))
        self.char_file = windows_path(chars_path)
        # KELO_ASP_HEADER="Name: value": a header every answer carries (the
        # link crawl's, as PHP's auto_prepend_file adds it there).
        extra = os.environ.get("KELO_ASP_HEADER", "")
        self.extra_headers = [tuple(part.strip() for part in extra.split(":", 1))] if ":" in extra else []
        # The run's own ODBC files: the driver by the one name a host
        # installs it under, and KELO_ASP_ODBCINI's MariaDB DSNs through it.
        self.odbc = register_driver(os.path.join(self.state, "odbc"), os.environ.get("KELO_ASP_ODBCINI"))
        self.sessions = Sessions()
        self.application = Application()
        self.programs = {}
        self.runs = {}
        self.port = 0
        self.bridge_port = 0
        self.secure = False
        self._log_lock = threading.Lock()
        self._programs_lock = threading.Lock()

    def log(self, line):
        with self._log_lock, open(os.path.join(self.state, "asp.log"), "a", encoding="utf-8") as f:
            f.write(time.strftime("%H:%M:%S ") + line + "\n")

    def program(self, path):
        """The page's program, made again when a file it read changed."""
        stamp = os.stat(path).st_mtime_ns
        with self._programs_lock:
            kept = self.programs.get(path)
            if kept and kept[0] == stamp and all(os.stat(f).st_mtime_ns == s for f, s in kept[2]):
                return kept[1]
        program = translate(path, self.root)
        files = [(os.path.join(self.root, f), os.stat(os.path.join(self.root, f)).st_mtime_ns)
                 for f in {o.rsplit(":", 1)[0] for o in program.origins if ":" in o}]
        with self._programs_lock:
            self.programs[path] = (stamp, program, files)
        return program

    def begin_run(self):
        run_id = secrets.token_hex(16)
        context = {"connections": Connections(self.odbc)}
        self.runs[run_id] = context
        return run_id, context

    def end_run(self, run_id, context):
        context["connections"].close_all()
        self.application.unlock(run_id)
        self.runs.pop(run_id, None)

    def bridge(self, run_id, operation, body):
        if run_id == HOSTS_PATH:
            # A page host's question for its next page.
            host_id, _, question = operation.partition("/")
            host = self.hosts.find(host_id)
            if host is None or question != "next":
                return "quit"
            return host.next_page()
        context = self.runs.get(run_id)
        if context is None:
            return None
        context["asked"] = True
        family, _, name = operation.partition("/")
        if family == "db":
            try:
                answer = context["connections"].answer(name, body)
                if answer.startswith("E\x01"):
                    self.log("the database refused a statement: " + answer.split("\x01")[-1])
                return answer
            except Exception as error:  # a fault of the harness: the page sees an error, the log says which
                self.log("ASP error: the harness failed on %s: %r at %s" % (
                    operation, error, traceback.extract_tb(error.__traceback__)[-1]))
                return "E\x010\x01HY000\x01harness failure"
        if family == "app":
            if name == "get":
                return self.application.get(body)
            if name == "set":
                key, value = read_records(body)[0]
                self.application.set(key, value)
            elif name == "remove":
                self.application.remove(body)
            elif name == "keys":
                return self.application.keys()
            elif name == "clear":
                self.application.clear()
            elif name == "lock":
                self.application.lock(run_id)
            elif name == "unlock":
                self.application.unlock(run_id)
            return "K"
        return None


class Request:
    def __init__(self, handler, method, path, query, form, cookies):
        self.handler = handler
        self.method = method
        self.path = path
        self.query = query
        self.form = form
        self._cookies = cookies  # the Cookie header's pairs, read once

    def cookies(self, encoding):
        return cookie_values(self._cookies, encoding, COOKIE_PREFIX)

    def server_variables(self):
        handler = self.handler
        host, port = handler.server.server_address[:2]
        secure = handler.server.harness.secure
        # The peer's own address, as IIS gives it (an IPv6 one as "::1").
        peer = handler.client_address[0]
        variables = [
            ("QUERY_STRING", self.query.decode("latin-1")), ("REQUEST_METHOD", self.method),
            ("REMOTE_ADDR", peer), ("REMOTE_HOST", peer), ("SERVER_NAME", host), ("SERVER_PORT", str(port)),
            ("SERVER_PORT_SECURE", "1" if secure else "0"), ("HTTPS", "on" if secure else "off"),
            ("SCRIPT_NAME", self.path), ("URL", self.path), ("PATH_INFO", self.path), ("LOCAL_ADDR", host),
            ("SERVER_PROTOCOL", "HTTP/1.1"), ("SERVER_SOFTWARE", "Microsoft-IIS/10.0"),
            ("CONTENT_TYPE", handler.headers.get("Content-Type") or ""),
            ("CONTENT_LENGTH", str(len(self.form)) if self.method == "POST" else "0"),
        ]
        for name, value in handler.headers.items():
            variables.append(("HTTP_" + name.upper().replace("-", "_"), value))
        return variables


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "Microsoft-IIS/10.0"
    sys_version = ""

    def setup(self):
        # TLS's handshake in the request's own thread, not the listener's.
        if isinstance(self.request, ssl.SSLSocket):
            self.request.do_handshake()
        super().setup()
        # The bridge's questions are small: answered without Nagle's wait.
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def handle_one_request(self):
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_QUICKACK, 1)
        super().handle_one_request()

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self._serve("GET")

    def do_HEAD(self):
        self._serve("HEAD")

    def do_POST(self):
        self._serve("POST")

    def _body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def _send(self, status, reason, headers, body, method="GET"):
        self._answered = True
        self.send_response(status, reason)
        for name, value in headers + self.server.harness.extra_headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if method != "HEAD":
            self.wfile.write(body)

    def _serve(self, method):
        harness = self.server.harness
        started = time.monotonic()
        self._answered = False
        if self.server.bridge:
            try:
                self._bridge(harness)
            except Exception as error:  # the page's stand-in sees a failed question, the log says which
                harness.log("ASP error: the server failed on a stand-in's question: %r at %s" % (
                    error, traceback.extract_tb(error.__traceback__)[-1]))
                if not self._answered:
                    self._send(500, "Internal Server Error", [], b"")
            return
        raw_path, _, query = self.path.partition("?")
        path = urllib.parse.unquote(raw_path)
        try:
            body = self._body() if method == "POST" else b""
            file = os.path.normpath(os.path.join(harness.root, path.lstrip("/")))
            status = self._answer(harness, method, path, file, query.encode("latin-1"), body)
        except ConnectionError as error:  # the client left: nothing to answer, no fault of the page
            harness.log("note: %s %s: the client left (%r)" % (method, self.path, error))
            self.close_connection = True
            return
        except Exception as error:  # a fault of the server: answered and logged as a page's failure is
            harness.log("ASP error: %s: the server failed: %r at %s" % (
                path, error, traceback.extract_tb(error.__traceback__)[-1]))
            status = 500
            if self._answered:
                self.close_connection = True
            else:
                answer = error_answer()
                self._send(answer.status, answer.reason, answer.headers, answer.body, method)
        harness.log("%s %s %d %.0f ms" % (method, self.path, status, (time.monotonic() - started) * 1000))

    def _bridge(self, harness):
        """A stand-in's question (the database, the Application)."""
        path = urllib.parse.unquote(self.path.partition("?")[0])
        if path.startswith("/__kelo_bridge/"):
            body = self._body()
            parts = path.split("/", 3)
            # The prelude sends a NUL as Chr(2) "0" (and Chr(2) as Chr(2) "b").
            text = BRIDGE_ESCAPE.sub(lambda m: "\x00" if m.group(1) == "0" else "\x02", body.decode("utf-8", "replace"))
            answer = harness.bridge(parts[2], parts[3], text) if len(parts) == 4 else None
            if answer is not None:
                self._send(200, "OK", [("Content-Type", "text/plain; charset=utf-8")], answer.encode("utf-8", "surrogatepass"))
                return
        self._send(404, "Not Found", [], b"")

    def _answer(self, harness, method, path, file, query, body):
        if not (file == harness.root or file.startswith(harness.root + os.sep)) or not os.path.isfile(file):
            self._send(404, "Not Found", [("Content-Type", "text/html")], b"<h1>404 - File or directory not found.</h1>", method)
            return 404
        extension = os.path.splitext(file)[1].lower()
        if extension != ".asp":
            if extension not in STATIC_TYPES:
                self._send(404, "Not Found", [("Content-Type", "text/html")], b"<h1>404 - File or directory not found.</h1>", method)
                return 404
            with open(file, "rb") as f:
                self._send(200, "OK", [("Content-Type", STATIC_TYPES[extension])], f.read(), method)
            return 200
        if len(body) > MOST_POSTED:
            self._send(413, "Request Entity Too Large", [("Content-Type", "text/html")],
                       b"<h1>Request object error 'ASP 0104 : 80004005'</h1><p>Operation not Allowed</p>", method)
            return 413
        try:
            program = harness.program(file)
        except PageRefused as refused:
            harness.log("ASP error: %s: %s %s (%s)" % (path, refused.code, refused.text, refused.where))
            answer = error_answer()
            self._send(answer.status, answer.reason, answer.headers, answer.body, method)
            return answer.status
        form = body if "application/x-www-form-urlencoded" in (self.headers.get("Content-Type") or "") else b""
        cookie_name = harness.sessions.cookie_name
        cookies = read_cookies(self.headers.get("Cookie"))
        session, new = harness.sessions.find(dict(cookies).get(cookie_name))
        with session.lock:
            answer = PageRun(harness, file, program, Request(self, method, path, query, form, cookies)).run(
                session, harness.sessions.number(session))
        if answer.abandon:
            harness.sessions.abandon(session)
        headers = list(answer.headers)
        if new:
            # IIS marks its session cookie Secure on an HTTPS binding.
            secure = "; secure" if harness.secure else ""
            headers.append(("Set-Cookie", "%s=%s%s; path=/" % (cookie_name, session.id, secure)))
        self._send(answer.status, answer.reason, headers, answer.body, method)
        return answer.status


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = False


class Server6(Server):
    address_family = socket.AF_INET6


def listen(address, ports, bridge, harness):
    """The first of the ports a server of the address can bind, or None."""
    for port in ports:
        try:
            server = (Server6 if ":" in address else Server)((address, port), Handler)
        except OSError:
            continue
        server.harness = harness
        server.bridge = bridge
        return server
    return None


def main():
    root, state, first, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    start = int(sys.argv[5]) if len(sys.argv) > 5 else first
    address = os.environ.get("KELO_ASP_LISTEN") or "127.0.0.1"
    certificate, key = os.environ.get("KELO_ASP_TLS_CERT"), os.environ.get("KELO_ASP_TLS_KEY")
    harness = Harness(root, state)
    count = last - first + 1
    ports = [first + (start - first + i) % count for i in range(count)]
    server = listen(address, ports, False, harness)
    # The bridge answers the pages' stand-ins only: any free port will do,
    # so one port given for the server is the server's.
    bridge = listen("127.0.0.1", [0], True, harness)
    if server is None or bridge is None:
        sys.stderr.write("no free port in %d-%d\n" % (first, last))
        sys.exit(1)
    if certificate:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
        harness.secure = True
    harness.port = server.server_address[1]
    harness.bridge_port = bridge.server_address[1]
    threading.Thread(target=bridge.serve_forever, daemon=True).start()
    harness.hosts.warm()

    def stop(signum, frame):
        # The page hosts end with the server (by the processes it started).
        harness.hosts.stop()
        os._exit(0)
    signal.signal(signal.SIGTERM, stop)
    with open(os.path.join(state, "port.tmp"), "w") as f:
        f.write(str(harness.port))
    os.replace(os.path.join(state, "port.tmp"), os.path.join(state, "port"))
    server.serve_forever()


if __name__ == "__main__":
    main()
