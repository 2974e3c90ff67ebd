"""The request's values as IIS reads them for ASP's Request: the query's
and the form's name=value pairs, and the Cookie header's cookies."""

import http.cookies
import re
import urllib.parse

_RAW_BYTE = re.compile(rb"[^\x21-\x7e]")


def request_pairs(raw: bytes, encoding):
    """name=value pairs of a query or form: in order, a name sent twice
    kept twice, a name without a value kept blank, %XX and + decoded, then
    read in the page's code page (an undecodable byte as U+FFFD, as Windows
    does). A byte sent unescaped is read as its %XX."""
    text = _RAW_BYTE.sub(lambda m: b"%%%02X" % m.group()[0], raw).decode("ascii")
    return urllib.parse.parse_qsl(text, keep_blank_values=True, encoding=encoding, errors="replace")


def read_cookies(header):
    """The Cookie header's (name, value) pairs in order, values as sent
    (quotes kept: ASP hands a cookie's text as it came). A pair the
    standard reader cannot read is left out, the others kept."""
    jar = http.cookies.SimpleCookie()
    try:
        jar.load(header or "")
    except http.cookies.CookieError:
        # One bad pair spoils the whole header for SimpleCookie: each pair
        # on its own then.
        jar = http.cookies.SimpleCookie()
        for part in (header or "").split(";"):
            try:
                jar.load(part)
            except http.cookies.CookieError:
                continue
    return [(morsel.key, morsel.coded_value) for morsel in jar.values()]


def cookie_values(cookies, encoding, skipped_prefix):
    """Request.Cookies: each cookie but the session's, %XX and + decoded
    in the page's code page."""
    return [(urllib.parse.unquote_plus(name, encoding, "replace"), urllib.parse.unquote_plus(value, encoding, "replace"))
            for name, value in cookies if not name.upper().startswith(skipped_prefix)]
