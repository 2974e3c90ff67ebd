#!/usr/bin/python3
"""A throw-away FTP server for the tests (pyftpdlib), on 127.0.0.1 only.

  ftp-server.py ROOT PORTS_FILE CERT USER PASSWORD LOG

Serves ROOT to one user with full rights on one port (plain FTP), and the
same folder on another with explicit TLS (AUTH TLS) using the certificate CERT
(a PEM file holding the key and the certificate). Both ports are taken from
the tests' range 20000-32767, from a random place in it: each is bound
directly and, when the bind fails, the next one is tried. Once both are bound
their numbers ("PLAIN TLS") are written to PORTS_FILE. Anonymous log-ons are
refused. Every command is logged to LOG, with the password masked, and each
line tells whether the control connection was inside TLS at the time; so is
the mode and size of every file as each upload into it ends ("received" or
"incomplete", the file's path, "mode=" in octal and "size=").

With KELO_FTP_DROP_IN=NAME:N in the environment, the plain port drops the
connection in the middle of the N-th upload of a file whose name ends with
NAME (of the uploads that carry data: an empty one is not counted): half of
the first piece received is written, then the control and the data
connection are closed, as a host going away does. With KELO_FTP_STALL_IN=NAME:N
the N-th such upload stalls instead: the first piece is written, "stalled in
PATH" logged, and the data connection is read no more, as a host that stopped
answering in the middle of a file. With KELO_FTP_NO_CHMOD=1 every SITE CHMOD
is answered "500 Unknown SITE command.", as vsftpd's chmod_enable=NO does.
With KELO_FTP_IIS=1 the plain port answers as IIS's FTP service does where a
host runs ASP pages: SYST is "215 Windows_NT" and there is no SITE CHMOD
(Windows has no Unix file modes; "501 Invalid SITE command."), and a rename
onto a file that exists is refused ("550 Cannot create a file when that file
already exists."); KELO_FTP_NO_REPLACE=1 refuses such renames alone, on a
server that does not say it is Windows. The port is
plain FTP either way. With KELO_FTP_HOLD_RNTO=NAME:N the N-th rename into a
file whose name ends with NAME is carried out but not answered ("holding the
answer to RNTO PATH" logged), as a host that stops answering, or a client
stopped, right after the rename. With KELO_FTP_IN_USE=NAME:N the first N
deletions (one when N is left out) of a file named NAME that exists are refused with IIS's
answer for a file its web server holds open ("550 The process cannot access
the file because it is being used by another process.", "refused to delete
PATH: in use" logged); the deletions after them are carried out, as once the
host lets go of the file.
"""
import errno
import logging
import os
import random
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def tell_tls(handler_class, name):
    class Handler(handler_class):
        renames_held = 0

        def pre_process_command(self, line, cmd, arg):
            secure = bool(getattr(self, "_ssl_established", False))
            shown = "PASS ******" if cmd == "PASS" else line
            logging.getLogger("kelo").info("%s %s tls=%s: %s", name, self.remote_ip, secure, shown)
            return super().pre_process_command(line, cmd, arg)

        deletes_refused = 0

        def ftp_DELE(self, path):
            name, _, count = os.environ.get("KELO_FTP_IN_USE", "").partition(":")
            if (name and os.path.basename(path) == name and os.path.lexists(path)
                    and Handler.deletes_refused < int(count or "1")):
                Handler.deletes_refused += 1
                logging.getLogger("kelo").info("refused to delete %s: in use", path)
                self.respond("550 The process cannot access the file because it is being used by another process.")
                return
            return super().ftp_DELE(path)

        def ftp_SYST(self, line):
            if os.environ.get("KELO_FTP_IIS"):
                self.respond("215 Windows_NT")
                return
            return super().ftp_SYST(line)

        def ftp_SITE_CHMOD(self, path, mode):
            if os.environ.get("KELO_FTP_IIS"):
                self.respond("501 Invalid SITE command.")
                return
            if os.environ.get("KELO_FTP_NO_CHMOD"):
                self.respond("500 Unknown SITE command.")
                return
            return super().ftp_SITE_CHMOD(path, mode)

        def ftp_RNTO(self, path):
            # IIS renames onto no existing name; the rename must be asked
            # for again (RNFR) after the refusal.
            refuses = os.environ.get("KELO_FTP_IIS") or os.environ.get("KELO_FTP_NO_REPLACE")
            if refuses and self._rnfr and os.path.lexists(path):
                self._rnfr = None
                self.respond("550 Cannot create a file when that file already exists.")
                return
            name, _, nth = os.environ.get("KELO_FTP_HOLD_RNTO", "").partition(":")
            if name and path.endswith(name):
                Handler.renames_held += 1
                if Handler.renames_held == int(nth or "1"):
                    self.respond = lambda *args, **kwargs: None  # nothing more is answered
                    result = super().ftp_RNTO(path)
                    logging.getLogger("kelo").info("holding the answer to RNTO %s", path)
                    return result
            return super().ftp_RNTO(path)

        def on_file_received(self, file):
            log_file_mode("received", file)

        def on_incomplete_file_received(self, file):
            log_file_mode("incomplete", file)
    return Handler


def log_file_mode(what, path):
    try:
        info = os.stat(path)
    except OSError:
        return
    logging.getLogger("kelo").info("%s %s mode=%o size=%d", what, path, info.st_mode & 0o7777, info.st_size)


class EarlyTlsDataHandler(TLS_DTPHandler):
    """Lets a client start TLS on the data connection before it sends the
    transfer command (curl does); pyftpdlib would take the early hello for a
    hang-up and close the connection."""

    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


class DroppingDTPHandler(DTPHandler):
    """Drops the connection in the middle of the chosen upload, or stalls it."""
    uploads = 0

    def handle_read(self):
        stall = bool(os.environ.get("KELO_FTP_STALL_IN"))
        name, _, nth = os.environ.get("KELO_FTP_STALL_IN" if stall else "KELO_FTP_DROP_IN", "").partition(":")
        target = getattr(self.file_obj, "name", "")
        if self.receive and name and target.endswith(name) and self.tot_bytes_received == 0:
            try:
                waiting = self.socket.recv(1, socket.MSG_PEEK)
            except OSError:
                waiting = b""
            if waiting:
                DroppingDTPHandler.uploads += 1
            if waiting and DroppingDTPHandler.uploads == int(nth or "1"):
                chunk = self.recv(self.ac_in_buffer_size)
                self.file_obj.write(chunk[:max(1, len(chunk) // 2)])
                self.file_obj.flush()
                DroppingDTPHandler.uploads += 1  # once only
                if stall:
                    logging.getLogger("kelo").info("stalled in %s", target)
                    self.del_channel()
                    return
                logging.getLogger("kelo").info("dropped in %s", target)
                self.cmd_channel.close()
                return
        super().handle_read()

    handle_read_event = handle_read  # the loop calls this name


FIRST_PORT, LAST_PORT = 20000, 32767


def bound_server(handler):
    """An FTP server on the first port of the range, from a random place in
    it, that could be bound."""
    count = LAST_PORT - FIRST_PORT + 1
    start = random.randrange(count)
    for i in range(count):
        port = FIRST_PORT + (start + i) % count
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            sock.bind(("127.0.0.1", port))
        except OSError as e:
            sock.close()
            if e.errno != errno.EADDRINUSE:
                raise
            continue
        sock.listen(16)
        return FTPServer(sock, handler), port
    raise SystemExit("ftp-server.py: no free port in %d-%d" % (FIRST_PORT, LAST_PORT))


def main():
    root, ports_file, cert, user, password, log = sys.argv[1:7]
    logging.basicConfig(filename=log, level=getattr(logging, os.environ.get("KELO_FTP_LOG_LEVEL", "INFO")),
                        format="%(asctime)s %(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")

    plain = tell_tls(FTPHandler, "plain")
    plain.authorizer = authorizer
    plain.passive_ports = None
    if os.environ.get("KELO_FTP_DROP_IN") or os.environ.get("KELO_FTP_STALL_IN"):
        plain.dtp_handler = DroppingDTPHandler
    plain.timeout = 120

    secure = tell_tls(TLS_FTPHandler, "tls")
    secure.authorizer = authorizer
    secure.certfile = cert
    secure.dtp_handler = EarlyTlsDataHandler
    secure.timeout = 120

    _, tls_port = bound_server(secure)
    server, port = bound_server(plain)
    with open(ports_file + ".tmp", "w") as out:
        out.write("%d %d\n" % (port, tls_port))
    os.replace(ports_file + ".tmp", ports_file)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
