"""The cscript processes that run the pages (prelude/host.vbs), kept up
between requests as IIS keeps its worker process: a Windows process
under Wine costs more CPU to start than most pages cost to run.

A host asks for its next page on the bridge (HOSTS_PATH/ID/next); that
question is also its word that the page before has ended. A page that
ends itself (Response.End, Redirect) ends its host's process, so nothing
of the page runs on under an error trap: the pool then starts another,
beside the next request rather than in its way."""

import os
import queue
import secrets
import shutil
import subprocess
import threading

HOSTS_PATH = "host"
# How long a question for the next page waits before "wait" (the host
# asks again): well within WinHttp's timeout the host set.
IDLE_ANSWER_SECONDS = 20
# Hosts kept waiting for a page (one: a test's requests mostly come one
# after another, and a host started for none costs as much as a page),
# and the pages a host runs before it is retired (each page's engine is
# fresh, but a process's heap only grows).
IDLE_HOSTS = 1
PAGES_A_HOST = 200


class Host:
    def __init__(self, pool):
        self.pool = pool
        self.id = secrets.token_hex(8)
        self.jobs = queue.Queue()
        self.page_done = None  # the event of the page it took last
        self.pages = 0
        self.ended = threading.Event()
        self._lock = threading.Lock()
        url = "http://127.0.0.1:%d/__kelo_bridge/%s/%s/" % (pool.harness.bridge_port, HOSTS_PATH, self.id)
        # A copy of its own: Wine refuses a file another cscript has open
        # (a sharing violation) now and then.
        script = os.path.join(pool.folder, self.id + ".vbs")
        shutil.copyfile(pool.host_script, script)
        # What cscript says goes to a file, never a pipe: the Wine desktop
        # process it may start keeps its handles open long after the page.
        with open(os.path.join(pool.folder, self.id + ".txt"), "wb") as said:
            self.process = subprocess.Popen(
                [pool.harness.wine, pool.cscript, "//nologo", pool.windows_path(script), url], env=pool.harness.wine_env,
                stdin=subprocess.DEVNULL, stdout=said, stderr=subprocess.STDOUT)
        threading.Thread(target=self._watch, daemon=True).start()

    def _watch(self):
        self.process.wait()
        with self._lock:
            self.ended.set()
            waiting = [self.page_done] if self.page_done else []
            # Pages given and not yet taken end with it too (no outcome).
            while not self.jobs.empty():
                waiting.append(self.jobs.get_nowait()[1])
        for done in waiting:
            if done is not None:
                done.set()
        self.pool.forget(self)
        # One ended by its page takes its place beside the next request.
        if not self.pool.stopping:
            self.pool.warm()

    def next_page(self):
        """The host's question for its next page (the page before ended)."""
        with self._lock:
            done, self.page_done = self.page_done, None
        if done is not None:
            done.set()
        if self.pages >= PAGES_A_HOST:
            self.pool.forget(self)
            return "quit"
        try:
            job, done = self.jobs.get(timeout=IDLE_ANSWER_SECONDS)
        except queue.Empty:
            return "wait"
        with self._lock:
            self.page_done = done
        return job

    def run(self, parts, timeout):
        """Runs one page (its folder, then its parts): "ended" once the host
        asks for its next page or its process ends, "timeout" when it did
        not end in time (the process is stopped), "gone" when the process
        had ended before it could take the page."""
        done = threading.Event()
        with self._lock:
            if self.ended.is_set():
                return "gone"
            self.pages += 1
            self.jobs.put(("\t".join(parts), done))
        if not done.wait(timeout):
            self.kill()
            return "timeout"
        return "ended"

    def said(self):
        """What the process wrote (Wine's own complaints), shortened."""
        try:
            with open(os.path.join(self.pool.folder, self.id + ".txt"), "rb") as f:
                text = f.read()[-2000:]
        except OSError:
            return ""
        return text.decode("utf-8", "replace").strip().replace("\n", " / ")[:300]

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


class PageHosts:
    def __init__(self, harness, cscript, host_script, windows_path):
        self.harness = harness
        self.cscript = cscript
        self.host_script = host_script
        self.windows_path = windows_path
        self.folder = os.path.join(harness.state, "hosts")
        os.makedirs(self.folder, exist_ok=True)
        self._lock = threading.Lock()
        self._idle = []
        self._all = {}
        self.stopping = False

    def _start(self):
        host = Host(self)
        with self._lock:
            self._all[host.id] = host
        return host

    def warm(self):
        """Starts hosts until IDLE_HOSTS wait for a page."""
        with self._lock:
            wanted = IDLE_HOSTS - len(self._idle)
        for _ in range(wanted):
            host = self._start()
            with self._lock:
                self._idle.append(host)

    def take(self):
        with self._lock:
            host = self._idle.pop() if self._idle else None
        return host if host is not None else self._start()

    def give_back(self, host):
        if host.ended.is_set() or host.pages >= PAGES_A_HOST:
            return
        with self._lock:
            if len(self._idle) < IDLE_HOSTS:
                self._idle.append(host)
                return
        host.jobs.put(("quit", None))

    def forget(self, host):
        with self._lock:
            if host in self._idle:
                self._idle.remove(host)
        if host.ended.is_set():
            with self._lock:
                self._all.pop(host.id, None)

    def find(self, host_id):
        with self._lock:
            return self._all.get(host_id)

    def stop(self):
        self.stopping = True
        with self._lock:
            hosts = list(self._all.values())
        for host in hosts:
            host.kill()
