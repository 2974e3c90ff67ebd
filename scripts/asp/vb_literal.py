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


def units(text: str) -> int:
    """VBScript's Len of a text: its UTF-16 code units."""
    return len(text.encode("utf-16-le", "surrogatepass")) // 2


def vb_record(name: str, value: str) -> str:
    """The prelude's asphRecord: each text after its length and ":"."""
    return "%d:%s%d:%s" % (units(name), name, units(value), value)


def read_records(text: str):
    """Reads back what asphRecord wrote: (name, value) pairs (lengths in
    UTF-16 code units, as VBScript counts)."""
    data = text.encode("utf-16-le", "surrogatepass")
    at = 0
    out = []
    while at < len(data):
        pair = []
        for _ in range(2):
            colon = data.index(b":\x00", at)
            while (colon - at) % 2:
                colon = data.index(b":\x00", colon + 1)
            length = int(data[at:colon].decode("utf-16-le"))
            end = colon + 2 + 2 * length
            pair.append(data[colon + 2:end].decode("utf-16-le", "surrogatepass"))
            at = end
        out.append((pair[0], pair[1]))
    return out
