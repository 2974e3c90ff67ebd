"""MariaDB Connector/ODBC's wide path against its narrow one, on the test
MariaDB (scripts/mariadb-start): why the ASP runner reads and binds text
as UTF-8 (SQL_C_CHAR). Debian 12's driver (3.1.15) cuts a text read as
SQL_C_WCHAR short where it holds a letter whose UTF-16 form ends in a
byte D8 to DB (Ø Ú ט) with more after it, and stores such a SQL_C_WCHAR
parameter with bytes read past its end (NULs, or whatever follows it);
the narrow path keeps every letter.

The wide path's fault is asserted, so the day the driver is mended this
test fails and says so: the runner's choice (scripts/asp/odbc.py) and
docs/asp.md's note to hosts are then to be looked at again. Skipped
without the test MariaDB, failed without it under KELO_REQUIRE_SERVICES=1."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "asp"))

# Texts holding letters whose UTF-16 form ends in D8..DB (Chinook's and
# world's values among them), each with letters after them.
TEXTS = ["\u00d8l og \u00da \u05d8 end", "A \u00daltima Guerra", "\u00d8abcdef", "\u04d9x", "\u00d8\u00d9\u00da\u00db abcdef"]
MENDED = "the driver's wide path now keeps %r whole: its fault is mended; see scripts/asp/odbc.py and docs/asp.md"


def _service_env():
    folder = os.environ.get("KELO_TEST_RUNDIR") or "/tmp/kelo-test-services"
    path = os.path.join(folder, "mariadb.env")
    if not os.path.isfile(path):
        return None
    env = {}
    for line in open(path, encoding="utf-8"):
        name, eq, value = line.strip().partition("=")
        if eq:
            env[name] = value[1:-1] if len(value) >= 2 and value[0] == value[-1] == "'" else value
    return env


class DriverWidePath(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        env = _service_env()
        if env is None:
            if os.environ.get("KELO_REQUIRE_SERVICES") == "1":
                raise AssertionError("no test MariaDB: run scripts/mariadb-start first")
            raise unittest.SkipTest("no test MariaDB (scripts/mariadb-start)")
        import tempfile
        from database import register_driver
        import odbc
        cls.odbc = odbc
        cls.folder = tempfile.TemporaryDirectory()
        environment = register_driver(cls.folder.name)
        password = env["KELO_TEST_MYSQL_PASSWORD"].replace("}", "}}")
        # The pages' own connection line.
        cls.connection = environment.connect(
            "Driver={MariaDB ODBC 3.1 Driver};Server=%s;Port=%s;Database=%s;UID=%s;PWD={%s};Charset=utf8mb4" % (
                env["KELO_TEST_MYSQL_HOST"], env["KELO_TEST_MYSQL_PORT"], env["KELO_TEST_MYSQL_DATABASE"],
                env["KELO_TEST_MYSQL_USER"], password))
        cls.table = "kelo_wide_path_%d" % os.getpid()
        cls.ask("CREATE TABLE `%s` (n INT PRIMARY KEY, t VARCHAR(40)) DEFAULT CHARSET=utf8mb4" % cls.table)

    @classmethod
    def tearDownClass(cls):
        cls.ask("DROP TABLE IF EXISTS `%s`" % cls.table)
        cls.connection.close()
        cls.folder.cleanup()

    @classmethod
    def ask(cls, sql, binds=(), kind=None):
        with cls.connection.statement() as statement:
            for number, bind in enumerate(binds, 1):
                bind(statement, number)
            statement.execute(sql)
            rows = []
            if statement.columns():
                while statement.fetch():
                    rows.append(statement.value(1, kind))
            return rows

    def stored(self, number):
        return bytes.fromhex(self.ask("SELECT HEX(t) FROM `%s` WHERE n = %d" % (self.table, number),
                                      kind=self.odbc.SQL_C_CHAR)[0])

    def test_text_read_wide_is_cut_and_read_narrow_is_whole(self):
        for number, text in enumerate(TEXTS, 1):
            with self.subTest(text):
                self.ask("INSERT INTO `%s` VALUES (%d, '%s')" % (self.table, number, text))
                select = "SELECT t FROM `%s` WHERE n = %d" % (self.table, number)
                self.assertEqual(self.stored(number).decode("utf-8"), text)
                self.assertEqual(self.ask(select, kind=self.odbc.SQL_C_CHAR), [text])
                wide = self.ask(select, kind=self.odbc.SQL_C_WCHAR)[0]
                self.assertNotEqual(wide, text, MENDED % text)
                # Cut short: its end is lost.
                self.assertLess(len(wide), len(text))
                self.assertTrue(text.startswith(wide), wide)

    def test_a_wide_parameter_is_stored_with_bytes_more_and_a_narrow_one_whole(self):
        for number, text in enumerate(TEXTS, 101):
            with self.subTest(text):
                self.ask("INSERT INTO `%s` VALUES (%d, ?)" % (self.table, number), [lambda s, n: s.bind_wide_text(n, text)])
                self.ask("INSERT INTO `%s` VALUES (%d, ?)" % (self.table, number + 100), [lambda s, n: s.bind_text(n, text)])
                self.assertEqual(self.stored(number + 100).decode("utf-8"), text)
                wide = self.stored(number)
                self.assertNotEqual(wide, text.encode("utf-8"), MENDED % text)
                # The text, then bytes it never held: the driver reads past
                # the parameter's end (NULs where the buffer has them).
                self.assertTrue(wide.startswith(text.encode("utf-8")), wide)
                self.assertGreater(len(wide), len(text.encode("utf-8")))


if __name__ == "__main__":
    unittest.main()
