"""The prelude's text form of a value (keloEncode / keloDecode), read and
written on the harness's side: Session between requests, Application
between pages, a command's parameters."""

import datetime


from vb_literal import units


def decode(text: str):
    """(kind, value): kind is the prelude's letter; arrays are lists.
    Lengths are UTF-16 code units, as VBScript counts."""
    kind, body = text[:1], text[1:]
    if kind == "A":
        data = body.encode("utf-16-le", "surrogatepass")
        colon = data.index(b":\x00")
        count = int(data[:colon].decode("utf-16-le"))
        items = []
        at = colon + 2
        for _ in range(count):
            colon = data.index(b":\x00", at)
            while (colon - at) % 2:
                colon = data.index(b":\x00", colon + 1)
            length = int(data[at:colon].decode("utf-16-le"))
            end = colon + 2 + 2 * length
            items.append(decode(data[colon + 2:end].decode("utf-16-le", "surrogatepass")))
            at = end
        return ("A", items)
    return (kind, body)


def encode(value) -> str:
    kind, body = value
    if kind == "A":
        inner = "".join("%d:%s" % (units(item), item) for item in (encode(i) for i in body))
        return "A%d:%s" % (len(body), inner)
    return kind + body


def serial_to_datetime(serial: str) -> datetime.datetime:
    """A VBScript date (days since 1899-12-30; before it, the time of day
    still counts forward) as a moment."""
    number = float(serial)
    days = int(number)
    fraction = abs(number - days)
    seconds = round(fraction * 86400)
    return datetime.datetime(1899, 12, 30) + datetime.timedelta(days=days, seconds=seconds)
