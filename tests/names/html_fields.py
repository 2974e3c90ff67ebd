"""The form fields and forms of a site's pages as an HTML parser reads
them (Python's html.parser), for the names check to hold its own scan
against. Each file named on the command line is read with its server code
(<% ... %>, <?php ... ?>, <?= ... ?>) stood in by a mark that keeps its
line breaks; one line is printed per form, input, select, textarea and
button that has a name: the file, the tag's first and last line, the tag,
and the name ("?" when server code writes its start, its written start and
"..." when server code writes the rest)."""

import html.parser
import re
import sys

SERVER_CODE = re.compile(r"<%.*?%>|<\?(?:php|=)?.*?(?:\?>|\Z)", re.S)
MARK = "\x01"
TAGS = {"form", "input", "select", "textarea", "button"}


def stood_in(text):
    return SERVER_CODE.sub(lambda m: MARK + "\n" * m.group().count("\n"), text)


class Fields(html.parser.HTMLParser):
    def __init__(self, path):
        super().__init__(convert_charrefs=True)
        self.path = path

    def handle_starttag(self, tag, attrs):
        if tag not in TAGS:
            return
        for name, value in attrs:
            if name != "name" or value is None:
                continue
            if value.startswith(MARK):
                shown = "?"
            elif MARK in value:
                shown = value[:value.index(MARK)] + "..."
            else:
                shown = value
            first = self.getpos()[0]
            last = first + (self.get_starttag_text() or "").count("\n")
            print("%s\t%d\t%d\t%s\t%s" % (self.path, first, last, tag, shown))


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        parser = Fields(path)
        parser.feed(stood_in(text))
        parser.close()


if __name__ == "__main__":
    main(sys.argv[1:])
