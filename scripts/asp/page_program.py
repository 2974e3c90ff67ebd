"""An .asp page turned into one VBScript program as ASP turns it: its
includes inlined, its text written by Response.Write, <%= %> written as
Response.Write of the expression, the @ directive required first (IIS's
ASP 0140 otherwise) and Option Explicit kept first when the page starts
with it. Each program line remembers the page file and line it came from,
so an error names the page's own line.

The code itself is kept, but for a few spellings Wine 8's VBScript cannot
run on stand-in objects written in VBScript (see engine_spellings)."""

import bisect
import os
import re

from engine_spellings import NotRespelled, respell
from vb_literal import vb_string

INCLUDE = re.compile(r'<!--\s*#include\s+(file|virtual)\s*=\s*"([^"]*)"\s*-->', re.I)
DIRECTIVE_ATTRIBUTE = re.compile(r'(\w+)\s*=\s*"?([^"\s%]+)"?')
OPTION_EXPLICIT = re.compile(r"^(\s*)Option\s+Explicit\b[^\r\n]*", re.I)


class PageRefused(Exception):
    """What IIS refuses before running a page (its ASP error number)."""

    def __init__(self, code: str, text: str, where: str):
        super().__init__("%s %s (%s)" % (code, text, where))
        self.code = code
        self.text = text
        self.where = where


class Program:
    def __init__(self, text, origins, directive, jscript=""):
        self.text = text
        # The page's <script language="JScript" runat="server"> blocks, run
        # by a JScript engine whose functions the VBScript calls.
        self.jscript = jscript
        self.lines = text.split("\r\n")
        self.origins = origins  # per program line (0-based): "file:line"
        self.directive = directive  # the @ directive's settings, upper-case names

    def origin(self, line: int) -> str:
        """Where a program line came from, and its code."""
        if 1 <= line <= len(self.origins):
            return "%s: %s" % (self.origins[line - 1], self.lines[line - 1].strip()[:160])
        return "?"


class _Source:
    """The page with its includes inlined, and where each part came from."""

    def __init__(self):
        self.text = ""
        self.starts = []  # offsets in text where a piece starts
        self.places = []  # (file, first line) of each piece

    def add(self, text, file, line):
        if text:
            self.starts.append(len(self.text))
            self.places.append((file, line))
            self.text += text

    def where(self, offset):
        at = max(0, bisect.bisect_right(self.starts, offset) - 1)
        if not self.places:
            return "?"
        file, line = self.places[at]
        return "%s:%d" % (file, line + self.text.count("\n", self.starts[at], offset))


def _inline(source, path, root, name, depth, encoding):
    if depth > 20:
        raise PageRefused("ASP 0126", "Include file not found (nested too deep)", name)
    with open(path, "rb") as f:
        text = f.read().decode(encoding, errors="replace")
    if text.startswith("\ufeff"):
        text = text[1:]
    at = 0
    line = 1
    for match in INCLUDE.finditer(text):
        source.add(text[at:match.start()], name, line)
        line += text.count("\n", at, match.end())
        kind, target = match.group(1).lower(), match.group(2).replace("\\", "/")
        base = root if kind == "virtual" or target.startswith("/") else os.path.dirname(path)
        included = os.path.normpath(os.path.join(base, target.lstrip("/")))
        if not included.startswith(os.path.normpath(root)) or not os.path.isfile(included):
            raise PageRefused("ASP 0126", "Include file not found: " + target, "%s:%d" % (name, line))
        _inline(source, included, root, os.path.relpath(included, root), depth + 1, encoding)
        at = match.end()
    source.add(text[at:], name, line)


SERVER_SCRIPT = re.compile(r"<script\b([^>]*\brunat\s*=\s*[\"']?server[^>]*)>(.*?)</script\s*>", re.I | re.S)
SCRIPT_LANGUAGE = re.compile(r"\blanguage\s*=\s*[\"']?(\w+)", re.I)


def _blocks(text):
    """(kind, body, offset): kind is "text", "code", "expr", "directive" or
    "jscript" (a <script runat="server"> block in JScript; one in VBScript
    is code)."""
    out = []
    at = 0
    while at < len(text):
        start = text.find("<%", at)
        script = SERVER_SCRIPT.search(text, at)
        if script and (start < 0 or script.start() < start):
            if script.start() > at:
                out.append(("text", text[at:script.start()], at))
            language = SCRIPT_LANGUAGE.search(script.group(1))
            kind = "jscript" if language and language.group(1).lower() in ("jscript", "javascript") else "code"
            out.append((kind, script.group(2), script.start(2)))
            at = script.end()
            continue
        if start < 0:
            out.append(("text", text[at:], at))
            break
        if start > at:
            out.append(("text", text[at:start], at))
        end = text.find("%>", start + 2)
        if end < 0:
            raise PageRefused("ASP 0116", "Missing close of script delimiter", str(start))
        body = text[start + 2:end]
        if body.startswith("@"):
            out.append(("directive", body[1:], start))
        elif body.startswith("="):
            out.append(("expr", body[1:], start + 3))
        else:
            out.append(("code", body, start + 2))
        at = end + 2
    return out


def _directive(blocks, source):
    found = [i for i, b in enumerate(blocks) if b[0] == "directive"]
    if not found:
        return {}
    first = found[0]
    before = blocks[:first]
    if any(kind != "text" or body.strip() for kind, body, _ in before):
        raise PageRefused("ASP 0140", "Page Command Out Of Order: the @ command must be the first command within the Active Server Page",
                          source.where(blocks[first][2]))
    if len(found) > 1:
        raise PageRefused("ASP 0141", "Page Command Repeated", source.where(blocks[found[1]][2]))
    return {k.upper(): v for k, v in DIRECTIVE_ATTRIBUTE.findall(blocks[first][1])}


def _page_encoding(path):
    with open(path, "rb") as f:
        head = f.read(4096).decode("latin-1")
    match = re.search(r"<%@[^%]*CODEPAGE\s*=\s*\"?(\d+)", head, re.I)
    return "utf-8" if match and match.group(1) == "65001" else "cp1252"


def translate(path, root):
    """The page's program, or PageRefused."""
    source = _Source()
    encoding = _page_encoding(path)
    _inline(source, path, root, os.path.relpath(path, root), 0, encoding)
    blocks = _blocks(source.text)
    directive = _directive(blocks, source)

    lines = []
    origins = []

    def respelled(code, offset):
        # A page the runner cannot run as VBScript runs it is refused, never
        # run on a guess: the construct named at the page's own line.
        try:
            return respell(code)
        except NotRespelled as refused:
            file, _, first = source.where(offset).rpartition(":")
            raise PageRefused("NotRespelled", "%s, which the runner cannot write for Wine's engine: %s" % (
                refused.construct, refused.text), "%s:%d" % (file, int(first) + refused.line - 1)) from refused

    def emit(code, offset):
        # A block's lines keep their count (the respelling adds none), so
        # its n-th line is its first line's file and line plus n.
        file, _, first = source.where(offset).rpartition(":")
        for i, piece in enumerate(code.split("\n")):
            lines.append(piece.rstrip("\r"))
            origins.append("%s:%d" % (file, int(first) + i))

    # Option Explicit first, as the engine needs it: what came before it
    # is the directive's line break alone.
    explicit_at = None
    for i, (kind, body, offset) in enumerate(blocks):
        if kind == "code" and body.strip():
            if OPTION_EXPLICIT.match(body) and all(k == "directive" or (k == "text" and not b.strip()) for k, b, _ in blocks[:i]):
                explicit_at = i
                emit("Option Explicit", offset)
            break
        if kind in ("expr",) or (kind == "text" and body.strip()):
            break

    jscript = []
    for i, (kind, body, offset) in enumerate(blocks):
        if kind == "directive":
            continue
        if kind == "jscript":
            jscript.append(body)
            continue
        if explicit_at is not None and i < explicit_at:
            continue
        if kind == "code":
            if i == explicit_at:
                body = OPTION_EXPLICIT.sub(lambda m: m.group(1), body, count=1)
            emit(respelled(body, offset), offset)
        elif kind == "expr":
            emit("Response.Write(" + respelled(body.strip(), offset) + ")", offset)
        elif body:
            emit("Response.Write " + vb_string(body), offset)
    return Program("\r\n".join(lines) + "\r\n", origins, directive, "\r\n".join(jscript))
