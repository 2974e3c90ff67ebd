"""What IIS keeps between requests: each visitor's Session (found by the
ASPSESSIONID cookie, ended after its Timeout in minutes or by Abandon; one
request of a session runs at a time, as IIS runs them) and the site's
Application (kept for the server's life, shared by every page running;
Lock holds it for one page until Unlock or that page's end)."""

import secrets
import string
import threading
import time

COOKIE_PREFIX = "ASPSESSIONID"


class Session:
    def __init__(self, session_id):
        self.id = session_id
        self.values = []  # (name, encoded value), in the order the page left them
        self.timeout = 20
        self.used = time.monotonic()
        self.lock = threading.Lock()


class Sessions:
    def __init__(self):
        self._sessions = {}
        self._lock = threading.Lock()
        # IIS names its cookie after the worker process: one name per server.
        self.cookie_name = COOKIE_PREFIX + "".join(secrets.choice(string.ascii_uppercase) for _ in range(8))

    def find(self, cookie_value):
        """The session the cookie names, or a new one (and whether it is new)."""
        with self._lock:
            now = time.monotonic()
            session = self._sessions.get(cookie_value or "")
            if session and now - session.used > session.timeout * 60:
                del self._sessions[session.id]
                session = None
            if session:
                session.used = now
                return session, False
            new_id = "".join(secrets.choice(string.ascii_uppercase) for _ in range(24))
            session = Session(new_id)
            self._sessions[new_id] = session
            return session, True

    def number(self, session):
        """Session.SessionID: a number, as IIS gives it."""
        return str(int.from_bytes(session.id.encode("ascii")[:6], "big") % 1000000000)

    def abandon(self, session):
        with self._lock:
            self._sessions.pop(session.id, None)


class Application:
    def __init__(self):
        self._values = {}
        self._guard = threading.Lock()
        self._held = threading.Lock()
        self._holder = None

    def get(self, name):
        with self._guard:
            return self._values.get(name.lower(), (name, "E"))[1]

    def set(self, name, encoded):
        with self._guard:
            self._values[name.lower()] = (name, encoded)

    def remove(self, name):
        with self._guard:
            self._values.pop(name.lower(), None)

    def keys(self):
        with self._guard:
            return "\x01".join(name for name, _ in self._values.values())

    def clear(self):
        with self._guard:
            self._values.clear()

    def lock(self, run_id):
        if self._holder == run_id:
            return
        self._held.acquire()
        self._holder = run_id

    def unlock(self, run_id):
        if self._holder == run_id:
            self._holder = None
            self._held.release()
