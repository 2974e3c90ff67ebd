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

Where code chooses between addresses (PHP's `c ? 'a.php' : 'b.php'`, `??`),
each is given: one form or link row each.

One line per finding, tab separated, the file first:
  file  form   line  form-number  name  action  method  written
  file  field  first-line  last-line  tag  name  form-number  type  code
  file  link   line  address  written  (an address with a query, written by code or naming a page)
  file  include  line  path      (<!--#include file="..."-->)
  file  unread  line  what  written   (what the check cannot follow)
`written` is the attribute as the page writes it, its server code as it
stands. A submit button's formaction (and formmethod) is a form row of its
own, numbered as the form it sends; a field's form="id" gives it that
form's number.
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
PAGE = re.compile(r"\.(?:php|asp|html?)(?:#|$)", re.I)


def php_literal(text):
    if text[0] == "'":
        return text[1:-1].replace("\\'", "'").replace("\\\\", "\\")
    body = re.sub(r"\{\$[^}]*\}|\$\w+(?:\[[^\]]*\]|->\w+)*", MARK, text[1:-1])
    return body.replace('\\"', '"').replace("\\\\", "\\")


def written_literals(code, php, deepest=1):
    """The literals the code's first expression writes (at most `deepest`
    calls deep: a call's first argument), joined by a mark where other
    parts stand; it ends at a comma, ";" or VBScript's ":" no deeper than
    that."""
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
        elif (c in ",;" or (c == ":" and not php)) and depth <= deepest:
            break
        elif not c.isspace() and c not in ".&+" and parts[-1:] != [MARK] and (parts or depth <= deepest):
            if parts:
                parts.append(MARK)
        at += 1
    return "".join(parts)


def top_level(code, php):
    """Each character of the code outside its strings, with its bracket depth."""
    strings = PHP_STRING if php else VB_STRING
    depth, at = 0, 0
    while at < len(code):
        found = strings.match(code, at)
        if found:
            at = found.end()
            continue
        c = code[at]
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        yield at, c, depth
        at += 1


def branches(code, php):
    """The expressions PHP's code chooses between: both sides of `c ? a :
    b` (the condition for `c ?: b`) and of `a ?? b`, each's own branches
    again; else the code itself. A call wrapped around the choice
    (htmlspecialchars(c ? a : b)) is left out."""
    if not php:
        return [code]
    body = code.strip().rstrip(";").strip()
    wrapped = re.match(r"^\w+\((.*)\)$", body, re.S)
    inner = wrapped.group(1) if wrapped else body
    parts = list(top_level(inner, php))
    for i, (at, c, depth) in enumerate(parts):
        if depth != 0 or c != "?":
            continue
        following = inner[at + 1:at + 2]
        if following in (">", "-"):
            continue
        if following == "?":
            return branches(inner[:at], php) + branches(inner[at + 2:], php)
        nested = 0
        for at2, c2, depth2 in parts[i + 1:]:
            if depth2 != 0:
                continue
            if c2 == "?" and inner[at2 + 1:at2 + 2] not in (">", "-"):
                nested += 1
            elif c2 == ":" and inner[at2 + 1:at2 + 2] != ":" and inner[at2 - 1:at2] != ":":
                if nested:
                    nested -= 1
                    continue
                first = inner[:at] if inner[at + 1:at2].strip() == "" else inner[at + 1:at2]
                return branches(first, php) + branches(inner[at2 + 1:], php)
        return [code]
    return [code]


class Page(html.parser.HTMLParser):
    def __init__(self, path, blocks, text, base=0, code=""):
        super().__init__(convert_charrefs=True)
        self.path, self.blocks, self.text, self.base, self.code = path, blocks, text, base, code
        self.php = path.endswith(".php") or "<?php" in text
        self.forms = 0
        self.form = None
        # Each form's name and method by its number, its number by its id,
        # and the fields that name their form by its id (the file's pages
        # share them).
        self.methods, self.ids, self.pending = {}, {}, []
        # The form open where each block of server code stands.
        self.block_forms = {}

    def handle_data(self, data):
        for block in BLOCK.finditer(data):
            self.block_forms[int(block.group(1))] = self.form

    def code_writes(self, code):
        """What a block of server code writes, as literals and marks: one
        for each address the code chooses between."""
        body = re.sub(r"^(<\?(php|=)?|<%=?)|(\?>|%>)$", "", code).strip()
        body = re.sub(r"^(echo|print|Response\.Write)\b", "", body, flags=re.I).strip()
        return [w for branch in branches(body, self.php) for w in self.expression_writes(branch)]

    def expression_writes(self, body):
        """What an expression writes: its literals, or each value the file
        gives the variable it is (all of them: any may reach it)."""
        written = self.literals(body)
        if written is not None:
            return [written]
        variable = re.match(r"^(?:htmlspecialchars\(|Server\.HTMLEncode\()?\s*(\$?\w+)\s*(?:[,)].*)?;?$", body, re.I)
        if variable:
            flags = re.M if self.php else re.M | re.I
            # Given at a line's or a block of server code's start, after Then
            # or Else, a condition's ")", a block's "{", a ";" or a
            # statement's ":" (PHP's if (...):, VBScript's statements on one
            # line).
            given = re.findall(r"(?:^[ \t]*|<\?php\s+|<%\s*|\b(?:Then|Else)[ \t]+|[){;:][ \t]*)" +
                               re.escape(variable.group(1)) +
                               r"[ \t]*=(?!=)[ \t]*(?=(.*?)[ \t]*(?:%>|\?>|$))", self.text, flags)
            if given:
                return [MARK if w is None else w for value in given for branch in branches(value, self.php)
                        for w in [self.literals(branch)]]
        return [MARK]

    def literals(self, body):
        """What the expression's literals write (an empty string the page's
        own address), or None when it holds none."""
        written = written_literals(body, self.php)
        if written or re.match(r"""^(''|"")$""", body.strip().rstrip(";").strip()):
            return written
        return None

    def values(self, raw):
        """The attribute's value, each block of server code in it stood in
        by what it writes: one value for each choice the code makes."""
        values = [""]
        at = 0
        for block in BLOCK.finditer(raw):
            choices = self.code_writes(self.blocks[int(block.group(1))])
            values = [v + raw[at:block.start()] + c for v in values for c in choices]
            at = block.end()
        return [v + raw[at:] for v in values]

    def written(self, raw):
        """The attribute as the page writes it, its code as it stands."""
        return " ".join(BLOCK.sub(lambda m: self.blocks[int(m.group(1))], raw).split())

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
            method = attrs.get("method", "get").lower()
            self.methods[self.form] = (name or "", method)
            if "id" in attrs:
                self.ids[attrs["id"]] = self.form
            self.emit_form(first, self.form, name or "", attrs.get("action"), method)
        elif tag in FIELDS:
            form = self.form
            if "form" in attrs:
                # A field of the form its form="id" names, wherever that is.
                self.pending.append((self, first, last, tag, name, attrs, code))
                return
            self.field(first, last, tag, name, attrs, code, form)
        elif tag in ("a", "area", "frame", "iframe"):
            address = attrs.get("href" if tag in ("a", "area") else "src")
            # An address with a query or written by code, or one that
            # names a page: a misspelt page of the site reaches none.
            if address and ("?" in address or "\x02" in address or PAGE.search(address)):
                for value in self.values(address):
                    self.emit("link", first, value, self.written(address))

    def emit_form(self, line, number, name, action, method):
        if action is None:
            self.emit("form", line, number, name, "-", method, "")
            return
        for value in self.values(action):
            self.emit("form", line, number, name, value or "-", method, self.written(action))

    def field(self, first, last, tag, name, attrs, code, form):
        if name:
            self.emit("field", first, last, tag, name, form or "-", attrs.get("type", "").lower(),
                      " ".join(code.split())[:80].rstrip())
        # A submit button's formaction sends its form elsewhere.
        if "formaction" in attrs and form:
            form_name, method = self.methods.get(form, ("", "get"))
            self.emit_form(first, form, form_name, attrs["formaction"],
                           attrs.get("formmethod", method).lower())

    def resolve(self):
        """The fields whose form="id" names a form: that form's, or what
        the check cannot follow."""
        for page, first, last, tag, name, attrs, code in self.pending:
            form = self.ids.get(attrs["form"])
            if form is None:
                page.emit("unread", first, "a field's form", 'form="%s"' % page.written(attrs["form"]))
                continue
            page.field(first, last, tag, name, attrs, code, form)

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
            written_html(page, block, page.block_forms.get(number))
        page.resolve()


def written_html(page, block, form):
    """The HTML a block of server code writes in its string literals: each
    statement from a literal that opens a tag, its literals joined, what
    stands between them a mark."""
    path, blocks, text, php = page.path, page.blocks, page.text, page.php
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
        sub.methods, sub.ids, sub.pending = page.methods, page.ids, page.pending
        sub.feed(written.replace("\n", " "))
        sub.close()
        at = end


if __name__ == "__main__":
    main(sys.argv[1:])
