"""One request to an .asp page: the request written as the program's
second part (its values as VBScript literals), the page run by a page
host (Wine's cscript, kept up between pages: page_hosts.py), and what
the page left (its text, its head, its session, how it ended) read back
as the answer IIS would send."""

import os
import shutil
import tempfile

from request_values import request_pairs
from vb_literal import vb_string, read_records

IIS_ERROR_PAGE = ("<html><body><h1>500 - Internal server error.</h1>"
                  "<p>There is a problem with the resource you are looking for, and it cannot be displayed.</p></body></html>")


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Answer:
    def __init__(self, status=200, reason="OK"):
        self.status = status
        self.reason = reason
        self.headers = []
        self.body = b""


class PageRun:
    def __init__(self, harness, page_path, program, request):
        self.harness = harness
        self.page_path = page_path
        self.program = program
        self.request = request
        self.codepage = int(program.directive.get("CODEPAGE", "1252") or 1252)
        self.encoding = "utf-8" if self.codepage == 65001 else "cp1252"

    def _request_part(self, run_id, folder, session, session_number):
        request = self.request
        out = [
            "asphBridgeUrl = " + vb_string("http://127.0.0.1:%d/__kelo_bridge/%s/" % (self.harness.bridge_port, run_id)),
            "asphOutFile = " + vb_string(windows_path(os.path.join(folder, "body.txt"))),
            "asphRunDir = " + vb_string(windows_path(folder)),
            "asphCharFile = " + vb_string(self.harness.char_file),
            "asphSiteRoot = " + vb_string(windows_path(self.harness.root)),
            "asphPageFolder = " + vb_string(windows_path(os.path.dirname(self.page_path))),
            "Response.CodePage = %d" % self.codepage,
            "Session.CodePage = %d" % self.codepage,
            "Session.LCID = 1033",
            "Session.SessionID = " + vb_string(session_number),
            "Session.Timeout = %d" % session.timeout,
        ]
        for collection, pairs in (("asphQuery", request_pairs(request.query, self.encoding)),
                                  ("asphForm", request_pairs(request.form, self.encoding)),
                                  ("asphCookies", request.cookies(self.encoding)),
                                  ("asphServer", request.server_variables())):
            for name, value in pairs:
                out.append("Request.%s.Add %s, %s" % (collection, vb_string(name), vb_string(value)))
        for name, encoded in session.values:
            out.append("Session.asphLoad %s, %s" % (vb_string(name), vb_string(encoded)))
        return "\r\n".join(out) + "\r\n"

    def run(self, session, session_number):
        run_id, context = self.harness.begin_run()
        folder = tempfile.mkdtemp(prefix="run-", dir=self.harness.runs_dir)
        try:
            # Each run reads a copy of its own: Wine refuses a file another
            # cscript has open (a sharing violation) now and then.
            shutil.copyfile(self.harness.prelude_path, os.path.join(folder, "prelude.vbs"))
            write_utf16(os.path.join(folder, "request.vbs"), self._request_part(run_id, folder, session, session_number))
            write_utf16(os.path.join(folder, "page.vbs"), self.program.text)
            if self.program.jscript:
                write_utf16(os.path.join(folder, "page.js"), self.program.jscript)
            outcome = self._host_run(folder)
            if outcome.startswith("no outcome") and not context.get("asked"):
                # The host ended before the page asked anything (a start
                # that failed): nothing happened, so it is run again.
                self.harness.log("note: the page's run did not start (%s); run again" % outcome)
                outcome = self._host_run(folder)
            return self._answer(folder, outcome, session)
        finally:
            self.harness.end_run(run_id, context)
            if not self.harness.keep_runs:
                shutil.rmtree(folder, ignore_errors=True)

    def _host_run(self, folder):
        parts = [windows_path(folder), windows_path(os.path.join(folder, "prelude.vbs")),
                 windows_path(os.path.join(folder, "request.vbs"))]
        if self.program.jscript:
            parts.append(windows_path(os.path.join(folder, "page.js")))
        parts.append(windows_path(os.path.join(folder, "page.vbs")))
        host = self.harness.hosts.take()
        ended = host.run(parts, self.harness.page_timeout)
        self.harness.hosts.give_back(host)
        outcome = read_utf16(os.path.join(folder, "outcome.txt"))
        if outcome is not None:
            return outcome
        if ended == "timeout":
            return "timeout"
        if ended == "gone":
            return "no outcome (its host had ended)"
        said = host.said()
        return "no outcome (cscript's status %s%s)" % (host.process.poll(), ": " + said if said else "")

    def _answer(self, folder, outcome, session):
        page = os.path.relpath(self.page_path, self.harness.root)
        fields = outcome.split("\t")
        head = read_records(read_utf16(os.path.join(folder, "head.txt")) or "")
        sent = ("sent", "True") in head
        for name, value in head:
            if name == "log":
                # What the page appended to IIS's line of this request.
                self.harness.log("IIS log: /%s: %s" % (page, value))
        if fields[0] == "error" and len(fields) >= 4:
            part, number, line = fields[1], int(fields[2]), int(fields[3] or 0)
            where = self.program.origin(line) if part.endswith("page.vbs") else part
            self.harness.log("ASP error: /%s: %s: %s (%s)" % (page, vb_error_code(number), fields[5] if len(fields) > 5 else "", where))
            if not sent:
                return error_answer()
        elif fields[0] != "ok":
            self.harness.log("ASP error: /%s: the page's run ended without its end (%s)" % (page, outcome))
            return error_answer()
        parts = int(dict(head).get("parts") or 1)
        body = "".join(read_utf16(os.path.join(folder, "body.txt.%d" % n)) or "" for n in range(parts))
        if fields[0] == "error":
            # The head went with a Flush: IIS can only add its error text.
            body += IIS_ERROR_PAGE
        answer = Answer()
        codepage = self.codepage
        content_type, charset = "text/html", ""
        session.values = []
        abandon = False
        for name, value in head:
            if name == "status":
                code, _, reason = value.partition(" ")
                answer.status, answer.reason = int(code), reason or "OK"
            elif name == "contenttype":
                content_type = value
            elif name == "charset":
                charset = value
            elif name == "codepage" and value:
                codepage = int(value)
            elif name == "header":
                answer.headers.append(read_records(value)[0])
            elif name == "session":
                session.values.append(read_records(value)[0])
            elif name == "timeout":
                session.timeout = int(value or 20)
            elif name == "abandon":
                abandon = value == "True"
        encoding = "utf-8" if codepage == 65001 else "cp1252"
        answer.body = body.encode("utf-16", "surrogatepass").decode("utf-16", "replace").encode(encoding, "replace")
        answer.headers.append(("Content-Type", content_type + ("; Charset=" + charset if charset else "")))
        answer.headers.append(("Cache-Control", "private"))
        answer.abandon = abandon
        return answer


def error_answer():
    answer = Answer(500, "Internal Server Error")
    answer.body = IIS_ERROR_PAGE.encode("ascii")
    answer.headers.append(("Content-Type", "text/html"))
    answer.abandon = False
    return answer


def vb_error_code(number):
    """IIS's way of naming an error: a VBScript runtime error's number as
    800a....; anything else as the HRESULT it is."""
    if 0 < number < 65536:
        number |= 0x800A0000
    return "error '%08x'" % (number & 0xFFFFFFFF)


def write_utf16(path, text):
    with open(path, "wb") as f:
        f.write(b"\xff\xfe" + text.encode("utf-16-le", "surrogatepass"))


def read_utf16(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return None
    if data.startswith(b"\xff\xfe"):
        data = data[2:]
    return data.decode("utf-16-le", "surrogatepass")
