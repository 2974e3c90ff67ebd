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
- "If name = 1", "If rs("n") = 1", "Loop Until x.y(2) >= 0" (=, <>, <,
  >, <=, >= in a condition, a name, a member or a call's result against a
  number the page writes, or against numbers joined by arithmetic):
  VBScript compares a text that reads as a number with such a literal as
  numbers ("1" = 1), Wine as a text and a number, never equal; the left
  side is read through asphHard(...). What gives a number already
  (Err.Number, a collection's Count, Len, InStr and the other numeric
  builtins) is left as written. A "Select Case x" whose Case lists
  hold numbers alone is written "Select Case asphHard(x)".
- A comparison with a number this cannot write so (the number first, a
  joined text or a parenthesised expression against it, a number joined
  to a text, Case lists mixing numbers with texts or names) is refused:
  NotRespelled names the construct and its line, and the page is not run
  on a guess.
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
CONDITION_WORDS = {"if", "elseif", "and", "or", "not", "xor", "eqv", "imp", "while", "until"}
NUMBER = r"(?:-?\d+(?:\.\d+)?(?:E[+-]?\d+)?|&H[0-9A-F]+(?:&|\b))"
NUMBER_COMPARE = re.compile(r"(=|<>|<=|>=|<|>)([ \t]*)(?=" + NUMBER + ")", re.I)
NUMBER_FIRST = re.compile(r"(?<![\w.)])" + NUMBER + r"[ \t]*(?:=|<>|<=|>=|<|>)", re.I)
ARITHMETIC_TAIL = re.compile(r"(?:[ \t]*(?:[-+*/\\^]|\bMod\b)[ \t]*" + NUMBER + ")*", re.I)
SELECT_CASE = re.compile(r"^([ \t]*Select[ \t]+Case[ \t]+)(.*?)[ \t]*$", re.I)
CASE_LIST = re.compile(r"^[ \t]*Case[ \t]+(?!Else\b)(.*?)[ \t]*$", re.I)
END_SELECT = re.compile(r"^[ \t]*End[ \t]+Select\b", re.I)


class NotRespelled(Exception):
    """A spelling the engine would run otherwise than VBScript and this
    module cannot write as equal code: the construct and its line (of the
    code given, from 1)."""

    def __init__(self, construct, line, text):
        super().__init__("%s, line %d: %s" % (construct, line, text))
        self.construct = construct
        self.line = line
        self.text = text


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


def _line_of(code, at):
    return code.count("\n", 0, at) + 1


def _refuse(code, at, construct):
    line_start = code.rfind("\n", 0, at) + 1
    line_end = code.find("\n", at)
    text = code[line_start:line_end if line_end >= 0 else len(code)].strip()
    raise NotRespelled(construct, _line_of(code, at), text)


def _chain_start(masked, end):
    """Where the name, member or call chain ending at `end` starts (names,
    dots, balanced parentheses), or `end` when none ends there."""
    i = end
    while i > 0:
        c = masked[i - 1]
        if c.isalnum() or c in "_.":
            i -= 1
        elif c == ")":
            depth = 0
            j = i - 1
            while j >= 0:
                if masked[j] == ")":
                    depth += 1
                elif masked[j] == "(":
                    depth -= 1
                    if depth == 0:
                        break
                elif masked[j] in "\r\n":
                    return end
                j -= 1
            k = j
            while k > 0 and masked[k - 1] in " \t":
                k -= 1  # "Len (b)" calls Len as "Len(b)" does
            called = k > 0 and (masked[k - 1].isalnum() or masked[k - 1] in "_)")
            if called and masked[k - 1] != ")":
                word_start = k
                while word_start > 0 and (masked[word_start - 1].isalnum() or masked[word_start - 1] == "_"):
                    word_start -= 1
                called = masked[word_start:k].lower() not in KEYWORDS
            if j <= 0 or not called:
                break  # a parenthesised expression, not a call
            i = k
        else:
            break
    return i if i < end and not masked[i].isdigit() else end


def _word_before(masked, at):
    i = at
    while i > 0 and masked[i - 1] in " \t":
        i -= 1
    j = i
    while j > 0 and (masked[j - 1].isalnum() or masked[j - 1] == "_"):
        j -= 1
    return i, masked[j:i].lower()


NUMBER_FUNCTIONS = {
    "abs", "asc", "ascb", "ascw", "cbyte", "ccur", "cdbl", "cint", "clng", "csng", "datediff", "datepart", "day",
    "fix", "hour", "instr", "instrb", "instrrev", "int", "lbound", "len", "lenb", "minute", "month", "round",
    "second", "sgn", "strcomp", "ubound", "vartype", "weekday", "year",
}


def _number_already(chain):
    """A keyword, Err.Number, a collection's Count or a builtin that gives
    a number: compared as a number already, left as written."""
    lower = chain.lower()
    first = re.match(r"\w*", lower).group()
    return (lower in KEYWORDS or lower == "err.number" or lower.endswith(".count") or
            (first in NUMBER_FUNCTIONS and lower[len(first):].lstrip().startswith("(")))


def _hard_compares(code):
    """A condition's name, member or call compared with a number, read
    through asphHard; what is compared with a number otherwise, refused."""
    masked = _masked(code)
    for match in NUMBER_FIRST.finditer(masked):
        before, word = _word_before(masked, match.start())
        if word in CONDITION_WORDS or (not word and before > 0 and masked[before - 1] == "("):
            _refuse(code, match.start(), "a number written before its comparison")
    edits = []
    for match in NUMBER_COMPARE.finditer(masked):
        op_at = match.start()
        if op_at > 0 and masked[op_at - 1] in "<>=":
            continue
        number = re.match(NUMBER, masked[match.end():], re.I)
        after = match.end() + number.end()
        after += ARITHMETIC_TAIL.match(masked, after).end() - after
        rest = masked[after:].lstrip(" \t")
        left_end = op_at
        while left_end > 0 and masked[left_end - 1] in " \t":
            left_end -= 1
        start = _chain_start(masked, left_end)
        before, word = _word_before(masked, start)
        if start == left_end:
            if masked[left_end - 1:left_end] == ")":
                _refuse(code, op_at, "a parenthesised expression compared with a number")
            continue  # arithmetic is compared: a number already
        in_condition = word in CONDITION_WORDS or (
            not word and masked[before - 1:before] == "(" and _word_before(masked, before - 1)[1] in CONDITION_WORDS)
        if in_condition:
            if rest[:1] in ("&", ".", "("):
                _refuse(code, op_at, "a number joined to more than arithmetic in a comparison")
            if not _number_already(masked[start:left_end]):
                edits.append((start, left_end))
        elif not word and masked[before - 1:before] == "&":
            _refuse(code, op_at, "a joined text compared with a number")
    for start, end in reversed(edits):
        code = code[:start] + "asphHard(" + code[start:end] + ")" + code[end:]
    return code


def _case_items(masked_list):
    items, depth, start = [], 0, 0
    for i, c in enumerate(masked_list + ","):
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        elif c == "," and depth == 0:
            items.append(masked_list[start:i].strip())
            start = i + 1
    return items


def _select_cases(code):
    """Select Case x, its Case lists numbers alone: Select Case
    asphHard(x). Numbers beside texts or names in its lists: refused."""
    masked = _masked(code)
    statements = []  # (start, end) offsets of each statement
    for piece in re.finditer(r"[^\n:]+", masked):
        statements.append((piece.start(), piece.end()))
    stack = []  # [subject start, subject end, kinds seen, where]
    edits = []
    for start, end in statements:
        text = masked[start:end].rstrip("\r")
        select = SELECT_CASE.match(text)
        if select:
            stack.append([start + select.end(1), start + select.end(2), set(), start])
            continue
        if END_SELECT.match(text) and stack:
            subject_start, subject_end, kinds, where = stack.pop()
            if "number" in kinds and len(kinds) > 1:
                _refuse(code, where, "a Select Case whose Case lists hold numbers beside texts or names")
            if kinds == {"number"}:
                edits.append((subject_start, subject_end))
            continue
        case = CASE_LIST.match(text)
        if case and stack:
            for item in _case_items(case.group(1)):
                if re.fullmatch(NUMBER, item, re.I):
                    stack[-1][2].add("number")
                elif item.startswith('"'):
                    stack[-1][2].add("text")
                else:
                    stack[-1][2].add("other")
    for start, end in sorted(edits, reverse=True):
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
    code = _select_cases(code)
    return _index_results(code)
