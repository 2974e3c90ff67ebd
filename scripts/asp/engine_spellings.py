"""The few spellings of a page's code that Wine 8's VBScript cannot run
against stand-ins written in VBScript, written as equal code it can run.
Everything else of the page is left as it is.

- "x.End" (Response.End): Wine takes no class member named End, so the
  stand-in's is asphEnd.
- A collection named bare ("For Each n In Request.Form",
  "connect.Errors.Count", "recordset.Fields.Count",
  "command.Parameters.Append p"): a VBScript class can be neither walked by
  For Each nor called both with and without an argument, so the stand-in's
  member takes Empty for the collection itself.
- "For Each k In Session.Contents": the names, Contents.Keys().
- "Private a, b" (or Public, Dim) in a class: Wine takes one name a
  declaration there, so each gets its own, on the same line.
- "x.Open a, b": VBScript classes have no optional arguments; the missing
  ones are given as Empty. An Execute given more than one argument is
  ADODB's (a RegExp's takes one), written asphExecute with all three.
- "f(a)(i)", an item of what a call or a dictionary gives: Wine cannot
  index such a result (Split(a, b)(0) gives "", a Dictionary's array
  item gives ""), so it is read through asphItem(f(a), i).
- "If name = 1" (=, <>, <, >, <=, >= in a condition, a name against a
  number written in the page): VBScript compares a text that reads as a
  number with such a literal as numbers ("1" = 1), Wine as a text and a
  number, never equal; the name is read through asphHard(name).
"""

import re

KEYWORDS = {
    "and", "or", "not", "xor", "mod", "eqv", "imp", "is", "if", "elseif", "then", "else", "call", "set",
    "dim", "redim", "preserve", "each", "in", "to", "step", "while", "until", "loop", "select", "case",
    "new", "function", "sub", "exit", "let", "get", "const", "private", "public", "with", "end", "do",
    "for", "next", "wend", "on", "error", "resume", "goto", "option", "explicit", "class", "property",
    "default", "byval", "byref", "rem", "empty", "nothing", "null", "true", "false",
}
COLLECTIONS = "Form|QueryString|Cookies|ServerVariables|Fields|Errors|Parameters"
BARE_COLLECTION = re.compile(r"\.(%s)\b(?!\s*\()" % COLLECTIONS, re.I)
MEMBER_END = re.compile(r"\.End\b", re.I)
FOR_EACH_CONTENTS = re.compile(r"(\bFor\s+Each\s+\w+\s+In\s+[\w.]+\.Contents)(?=\s*(?:$|:|'))", re.I | re.M)
OPEN_CALL = re.compile(r"\.Open\b(?!\s*\()[ \t]+", re.I)
EXECUTE_CALL = re.compile(r"\.Execute\b(?!\s*\()[ \t]+", re.I)
CALLED_NAME = re.compile(r"(?<![.\w])([A-Za-z_]\w*)\s*\(")
HARD_COMPARE = re.compile(
    r"\b(If|ElseIf|And|Or|Not|While|Until)([ \t]+)([A-Za-z_]\w*)([ \t]*(?:=|<>|<=|>=|<|>)[ \t]*-?\d+(?:\.\d+)?)\b"
    r"(?![ \t]*(?:[.(&+*/\\^-]|Mod\b))", re.I)


def _masked(code):
    """The code with string contents and comments blanked, same length."""
    out = []
    i = 0
    n = len(code)
    while i < n:
        c = code[i]
        if c == '"':
            j = i + 1
            while j < n:
                if code[j] == '"':
                    if j + 1 < n and code[j + 1] == '"':
                        j += 2
                        continue
                    break
                if code[j] in "\r\n":
                    break
                j += 1
            out.append('"' + " " * (j - i - 1) + ('"' if j < n and code[j] == '"' else ""))
            i = j + 1 if j < n and code[j] == '"' else j
        elif c == "'" or (code[i:i + 4].lower() == "rem " and (i == 0 or code[i - 1] in " \t\r\n:")):
            j = i
            while j < n and code[j] not in "\r\n":
                j += 1
            out.append(" " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _close_paren(masked, open_at):
    depth = 0
    for i in range(open_at, len(masked)):
        if masked[i] == "(":
            depth += 1
        elif masked[i] == ")":
            depth -= 1
            if depth == 0:
                return i
        elif masked[i] in "\r\n":
            return -1
    return -1


def _statement_start(masked, at):
    i = at - 1
    while i >= 0 and masked[i] in " \t":
        i -= 1
    return i < 0 or masked[i] in "\r\n:"


def _index_results(code):
    for _ in range(50):
        masked = _masked(code)
        for match in CALLED_NAME.finditer(masked):
            if match.group(1).lower() in KEYWORDS:
                continue
            first_open = match.end() - 1
            first_close = _close_paren(masked, first_open)
            if first_close < 0:
                continue
            second_open = first_close + 1
            while second_open < len(masked) and masked[second_open] in " \t":
                second_open += 1
            if second_open >= len(masked) or masked[second_open] != "(":
                continue
            second_close = _close_paren(masked, second_open)
            if second_close < 0:
                continue
            rest = masked[second_close + 1:].lstrip(" \t")
            if _statement_start(masked, match.start()) and rest.startswith("=") and not rest.startswith("=="):
                continue  # an assignment to the item: left as written
            code = (code[:match.start()] + "asphItem(" + code[match.start():first_close + 1] + ", " +
                    code[second_open + 1:second_close] + ")" + code[second_close + 1:])
            break
        else:
            return code
    return code


def _pad_calls(code, pattern, most, least, name):
    """Statement calls of a member (no parentheses) given at least `least`
    arguments: padded with Empty to `most`, renamed to `name`."""
    masked = _masked(code)
    edits = []
    for match in pattern.finditer(masked):
        depth = 0
        commas = 0
        end = match.end()
        while end < len(masked) and masked[end] not in "\r\n" and not (masked[end] == ":" and depth == 0):
            if masked[end] == "(":
                depth += 1
            elif masked[end] == ")":
                depth -= 1
            elif masked[end] == "," and depth == 0:
                commas += 1
            end += 1
        while end > match.end() and masked[end - 1] in " \t":
            end -= 1
        if end > match.end() and commas + 1 >= least:
            edits.append((end, ", Empty" * (most - 1 - commas), match.start(), match.end()))
    for at, text, start, stop in reversed(edits):
        code = code[:at] + text + code[at:]
        if name:
            code = code[:start] + "." + name + " " + code[stop:]
    return code


def _substitute(code, pattern, replacement):
    masked = _masked(code)
    for match in reversed(list(pattern.finditer(masked))):
        code = code[:match.start()] + match.expand(replacement) + code[match.end():]
    return code


CLASS_LIST = re.compile(r"^([ \t]*)(Private|Public|Dim)[ \t]+([A-Za-z_]\w*(?:\(\s*\d*\s*\))?(?:[ \t]*,[ \t]*[A-Za-z_]\w*(?:\(\s*\d*\s*\))?)+)[ \t]*$", re.I)
CLASS_START = re.compile(r"^\s*(?:(?:Public|Private)\s+)?Class\s+\w+", re.I)
CLASS_END = re.compile(r"^\s*End\s+Class\b", re.I)


def _class_lists(code):
    masked = _masked(code).split("\n")
    lines = code.split("\n")
    inside = False
    depth_words = re.compile(r"^\s*(?:(?:Public|Private)\s+)?(?:Default\s+)?(Sub|Function|Property)\b", re.I)
    in_member = False
    for i, line in enumerate(masked):
        if CLASS_START.match(line):
            inside = True
        elif CLASS_END.match(line):
            inside = False
        elif inside and depth_words.match(line):
            in_member = True
        elif inside and re.match(r"^\s*End\s+(Sub|Function|Property)\b", line, re.I):
            in_member = False
        elif inside and not in_member:
            match = CLASS_LIST.match(line.rstrip("\r"))
            if match:
                names = [n.strip() for n in match.group(3).split(",")]
                keyword = "Private" if match.group(2).lower() == "dim" else match.group(2)
                tail = "\r" if lines[i].endswith("\r") else ""
                lines[i] = match.group(1) + ": ".join(keyword + " " + n for n in names) + tail
    return "\n".join(lines)


def _hard_compares(code):
    masked = _masked(code)
    for match in reversed(list(HARD_COMPARE.finditer(masked))):
        if match.group(3).lower() in KEYWORDS:
            continue
        start, end = match.start(3), match.end(3)
        code = code[:start] + "asphHard(" + code[start:end] + ")" + code[end:]
    return code


def respell(code):
    code = _class_lists(code)
    code = _substitute(code, MEMBER_END, ".asphEnd")
    code = _substitute(code, BARE_COLLECTION, r".\1(Empty)")
    code = _substitute(code, FOR_EACH_CONTENTS, r"\1.Keys()")
    code = _pad_calls(code, OPEN_CALL, 5, 1, "")
    code = _pad_calls(code, EXECUTE_CALL, 3, 2, "asphExecute")
    code = _hard_compares(code)
    return _index_results(code)
