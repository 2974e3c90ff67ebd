"""The forms, form fields and links of a site's pages as an HTML parser reads
them (Python's html.parser), for the names check. Each file named on the
command line is read with its server code (<% ... %>, <?php ... ?>, <?= ...
?>) stood in by a mark that keeps its line breaks. Where an attribute the
check follows (a form's action, a link's address) is written by server code,
the mark is replaced by the string literals that code writes (or that the
variable it writes was given in the file), each unknown part between them a
mark again.

The HTML server code writes in its string literals (echo "<input ...>",
Response.Write "<input ...>") is read too, each statement's literals
joined, what stands between them a mark.

One line per finding, tab separated, the file first:
  file  form   line  form-number  name  action  method
  file  field  first-line  last-line  tag  name  form-number  type  code
  file  link   line  address      (an address with a query, or written by code)
  file  include  line  path      (<!--#include file="..."-->)
A name is "?" when server code writes its start, its written start and "..."
when server code writes the rest (code then holds that server code); an
action is "-" when the form has none. A field's form number is "-" outside
every form; a form the server code's strings write is numbered apart."""

import html.parser
import re
import sys

SERVER_CODE = re.compile(r"<%.*?%>|<\?(?:php|=)?.*?(?:\?>|\Z)", re.S)
MARK = "\x01"
BLOCK = re.compile("\x02(\\d+)\x03")
FIELDS = {"input", "select", "textarea", "button"}
PHP_STRING = re.compile(r"'(?:[^'\\]|\\.)*'|\"(?:[^\"\\]|\\.)*\"", re.S)
VB_STRING = re.compile(r'"(?:[^"]|"")*"')


def php_literal(text):
    if text[0] == "'":
        return text[1:-1].replace("\\'", "'").replace("\\\\", "\\")
    body = re.sub(r"\{\$[^}]*\}|\$\w+(?:\[[^\]]*\]|->\w+)*", MARK, text[1:-1])
    return body.replace('\\"', '"').replace("\\\\", "\\")


def written_literals(code, php, deepest=1):
    """The literals the code's first expression writes (at most `deepest`
    calls deep: a call's first argument), joined by a mark where other
    parts stand; it ends at a comma or ";" no deeper than that."""
    strings = PHP_STRING if php else VB_STRING
    parts, depth, at = [], 0, 0
    while at < len(code):
        c = code[at]
        found = strings.match(code, at)
        if found:
            if depth <= deepest:
                text = found.group()
                parts.append(php_literal(text) if php else text[1:-1].replace('""', '"'))
            elif parts[-1:] != [MARK]:
                parts.append(MARK)
            at = found.end()
            continue
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        elif c in ",;" and depth <= deepest:
            break
        elif not c.isspace() and c not in ".&+" and parts[-1:] != [MARK] and (parts or depth <= deepest):
            if parts:
                parts.append(MARK)
        at += 1
    return "".join(parts)


class Page(html.parser.HTMLParser):
    def __init__(self, path, blocks, text, base=0, code=""):
        super().__init__(convert_charrefs=True)
        self.path, self.blocks, self.text, self.base, self.code = path, blocks, text, base, code
        self.php = path.endswith(".php") or "<?php" in text
        self.forms = 0
        self.form = None
        # The form open where each block of server code stands.
        self.block_forms = {}

    def handle_data(self, data):
        for block in BLOCK.finditer(data):
            self.block_forms[int(block.group(1))] = self.form

    def code_writes(self, code):
        """What a block of server code writes, as literals and marks."""
        body = re.sub(r"^(<\?(php|=)?|<%=?)|(\?>|%>)$", "", code).strip()
        body = re.sub(r"^(echo|print|Response\.Write)\b", "", body, flags=re.I).strip()
        written = written_literals(body, self.php)
        if written:
            return written
        variable = re.match(r"^(?:htmlspecialchars\(|Server\.HTMLEncode\()?\s*(\$?\w+)\s*(?:[,)].*)?;?$", body, re.I)
        if variable:
            given = re.search(r"(?m)^\s*" + re.escape(variable.group(1)) + r"\s*=\s*(.*)$", self.text)
            if given:
                written = written_literals(given.group(1), self.php)
                if written:
                    return written
        return MARK

    def value(self, raw):
        return BLOCK.sub(lambda m: self.code_writes(self.blocks[int(m.group(1))]), raw)

    def emit(self, *fields):
        print("\t".join([self.path] + [str(f).replace("\t", " ").replace("\n", " ") for f in fields]))

    def handle_starttag(self, tag, attrs):
        attrs = dict((k, v) for k, v in attrs if v is not None)
        first = self.getpos()[0] + self.base
        last = first + (self.get_starttag_text() or "").count("\n")
        name, code = attrs.get("name"), ""
        if name is not None:
            cut = min([name.index(c) for c in "\x01\x02" if c in name] or [len(name)])
            if cut < len(name):
                block = BLOCK.match(name, cut)
                code = self.blocks[int(block.group(1))] if block else self.code
                name = name[:cut] + "..." if cut else "?"
        if tag == "form":
            self.forms += 1
            self.form = self.forms
            action = self.value(attrs["action"]) if "action" in attrs else "-"
            self.emit("form", first, self.form, name or "", action or "-", attrs.get("method", "get").lower())
        elif tag in FIELDS and name:
            self.emit("field", first, last, tag, name, self.form or "-", attrs.get("type", "").lower(),
                      " ".join(code.split())[:80])
        elif tag in ("a", "area", "frame", "iframe"):
            address = attrs.get("href" if tag in ("a", "area") else "src")
            if address and ("?" in address or "\x02" in address):
                self.emit("link", first, self.value(address))

    def handle_comment(self, data):
        included = re.match(r'\s*#include\s+(?:file|virtual)\s*=\s*"([^"]+)"', data, re.I)
        if included:
            self.emit("include", self.getpos()[0], included.group(1).lstrip("/"))

    def handle_endtag(self, tag):
        if tag == "form":
            self.form = None


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        blocks = []

        def stand_in(m):
            blocks.append(m.group())
            return "\x02%d\x03" % (len(blocks) - 1) + "\n" * m.group().count("\n")

        page = Page(path, blocks, text)
        page.feed(SERVER_CODE.sub(stand_in, text))
        page.close()
        for number, block in enumerate(SERVER_CODE.finditer(text)):
            written_html(path, blocks, text, block, page.php, page.block_forms.get(number))


def written_html(path, blocks, text, block, php, form):
    """The HTML a block of server code writes in its string literals: each
    statement from a literal that opens a tag, its literals joined, what
    stands between them a mark."""
    code = block.group()
    strings = PHP_STRING if php else VB_STRING
    at = 0
    while True:
        found = strings.search(code, at)
        if not found:
            return
        if not re.search(r"<[a-zA-Z]", found.group()):
            at = found.end()
            continue
        end = code.find(";" if php else "\n", found.start())
        end = len(code) if end < 0 else end
        statement = code[found.start():end]
        written = written_literals(statement, php, 0)
        line = text.count("\n", 0, block.start() + found.start()) + 1
        sub = Page(path, blocks, text, line - 1, " ".join(statement.split()))
        sub.forms = 1000 * line  # a form the code writes: numbered apart
        sub.form = form
        sub.feed(written.replace("\n", " "))
        sub.close()
        at = end


if __name__ == "__main__":
    main(sys.argv[1:])
