"""The prelude's text form of a value (keloEncode / keloDecode), read and
written on the harness's side: Session between requests, Application
between pages, a command's parameters."""

import datetime


def decode(text: str):
    """(kind, value): kind is the prelude's letter; arrays are lists."""
    kind, body = text[:1], text[1:]
    if kind == "A":
        colon = body.index(":")
        count = int(body[:colon])
        items = []
        at = colon + 1
        for _ in range(count):
            colon = body.index(":", at)
            length = int(body[at:colon])
            items.append(decode(body[colon + 1:colon + 1 + length]))
            at = colon + 1 + length
        return ("A", items)
    return (kind, body)


def encode(value) -> str:
    kind, body = value
    if kind == "A":
        inner = "".join("%d:%s" % (len(item), item) for item in (encode(i) for i in body))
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
