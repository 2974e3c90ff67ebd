"""The regional settings the pages run under, as a Windows host's.

Wine gives its processes the Windows locale of their C library locale
(LC_ALL), and VBScript formats numbers, dates and booleans by it: under
de_DE `CStr(1.5)` is "1,5", `CStr(True)` "Wahr". KELO_ASP_LOCALE=de_DE runs
every page so, as on a German Windows; unset, the pages run as on an
English one. The locale is compiled from the C library's sources (Debian's
`locales`) into a folder of the run's own, once, since the machine need not
have it installed.
"""

import os
import re
import shutil
import subprocess
import tempfile

ENGLISH = {"LC_ALL": "en_US.UTF-8"}


def host_locale_env(name, folder):
    """The environment of a page run under the locale `name` ("de_DE"),
    kept in `folder`; an empty name: the English host's."""
    if not name:
        return dict(ENGLISH)
    if not re.fullmatch(r"[a-z]{2,3}_[A-Z]{2}", name):
        raise ValueError("KELO_ASP_LOCALE is not a locale such as de_DE: %r" % name)
    full = name + ".UTF-8"
    target = os.path.join(folder, full)
    if not os.path.isdir(target):
        os.makedirs(folder, exist_ok=True)
        # Made aside and renamed: servers started at once share the folder.
        aside = tempfile.mkdtemp(dir=folder)
        made = os.path.join(aside, full)
        done = subprocess.run(["localedef", "-i", name, "-f", "UTF-8", made], capture_output=True, text=True)
        if not os.path.isdir(made):
            raise RuntimeError("localedef could not make %s (package locales): %s" % (full, done.stderr.strip()))
        try:
            os.rename(made, target)
        except OSError:
            pass  # another server made it meanwhile
        finally:
            shutil.rmtree(aside, ignore_errors=True)
    return {"LOCPATH": folder, "LC_ALL": full}


if __name__ == "__main__":
    # host_locale.py NAME FOLDER: the settings, NAME=value a line, for a
    # shell to start Wine with (scripts/asp-start boots a prefix under them).
    import sys
    for key, value in host_locale_env(sys.argv[1], sys.argv[2]).items():
        print("%s=%s" % (key, value))
