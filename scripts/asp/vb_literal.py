"""VBScript string literals for any text: quotes doubled, the characters a
literal cannot hold on one line (line breaks and other control characters)
joined in by Chr(n). Every other character stays as it is: the program is
handed to the engine as UTF-16 text."""

import re

_CONTROL = re.compile(r"[\x00-\x1f\x7f]+")


def vb_string(text: str) -> str:
    parts = []
    last = 0
    for match in _CONTROL.finditer(text):
        if match.start() > last:
            parts.append('"' + text[last:match.start()].replace('"', '""') + '"')
        parts.extend("Chr(%d)" % ord(c) for c in match.group())
        last = match.end()
    if last < len(text) or not parts:
        parts.append('"' + text[last:].replace('"', '""') + '"')
    return " & ".join(parts)


def vb_record(name: str, value: str) -> str:
    """The prelude's keloRecord: each text after its length and ":"."""
    return "%d:%s%d:%s" % (len(name), name, len(value), value)


def read_records(text: str):
    """Reads back what keloRecord wrote: (name, value) pairs."""
    at = 0
    out = []
    while at < len(text):
        pair = []
        for _ in range(2):
            colon = text.index(":", at)
            length = int(text[at:colon])
            pair.append(text[colon + 1:colon + 1 + length])
            at = colon + 1 + length
        out.append((pair[0], pair[1]))
    return out
