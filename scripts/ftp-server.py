#!/usr/bin/python3
"""A throw-away FTP server for the tests (pyftpdlib), on 127.0.0.1 only.

  ftp-server.py ROOT PORT TLS_PORT CERT USER PASSWORD LOG

Serves ROOT to one user with full rights on PORT (plain FTP), and the same
folder on TLS_PORT with explicit TLS (AUTH TLS) using the certificate CERT
(a PEM file holding the key and the certificate). Anonymous log-ons are
refused. Every command is logged to LOG, with the password masked, and each
line tells whether the control connection was inside TLS at the time.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def tell_tls(handler_class, name):
    class Handler(handler_class):
        def pre_process_command(self, line, cmd, arg):
            secure = bool(getattr(self, "_ssl_established", False))
            shown = "PASS ******" if cmd == "PASS" else line
            logging.getLogger("kelo").info("%s %s tls=%s: %s", name, self.remote_ip, secure, shown)
            return super().pre_process_command(line, cmd, arg)
    return Handler


class EarlyTlsDataHandler(TLS_DTPHandler):
    """Lets a client start TLS on the data connection before it sends the
    transfer command (curl does); pyftpdlib would take the early hello for a
    hang-up and close the connection."""

    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


def main():
    root, port, tls_port, cert, user, password, log = sys.argv[1:8]
    logging.basicConfig(filename=log, level=getattr(logging, __import__("os").environ.get("KELO_FTP_LOG_LEVEL", "INFO")),
                        format="%(asctime)s %(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")

    plain = tell_tls(FTPHandler, "plain")
    plain.authorizer = authorizer
    plain.passive_ports = None
    plain.timeout = 120

    secure = tell_tls(TLS_FTPHandler, "tls")
    secure.authorizer = authorizer
    secure.certfile = cert
    secure.dtp_handler = EarlyTlsDataHandler
    secure.timeout = 120

    FTPServer(("127.0.0.1", int(tls_port)), secure)
    FTPServer(("127.0.0.1", int(port)), plain).serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
