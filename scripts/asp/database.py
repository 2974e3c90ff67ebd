"""The database side of the ADODB stand-in: each connection a page opens
is a MariaDB connection (PyMySQL, Debian's python3-pymysql), each
statement runs as the page wrote it, and the rows go back with each
field's ADO type and sizes, as MySQL's ODBC driver under ADO reports them.
"""

import datetime
import decimal
import re

import pymysql
import pymysql.err
from pymysql.constants import FIELD_TYPE, FLAG

from vb_literal import read_records
import vb_values

SEP = "\x01"

# ADO's DataTypeEnum for MySQL's field types (signed, unsigned).
_INTEGERS = {
    FIELD_TYPE.TINY: (16, 17), FIELD_TYPE.SHORT: (2, 18), FIELD_TYPE.INT24: (3, 19),
    FIELD_TYPE.LONG: (3, 19), FIELD_TYPE.LONGLONG: (20, 21), FIELD_TYPE.YEAR: (2, 2),
}
_BLOBS = {FIELD_TYPE.TINY_BLOB, FIELD_TYPE.MEDIUM_BLOB, FIELD_TYPE.LONG_BLOB, FIELD_TYPE.BLOB}
_CHARSET_BYTES = {63: 1, 8: 1, 5: 1, 47: 1, 11: 1, 33: 3, 83: 3, 192: 3, 45: 4, 46: 4, 224: 4, 255: 4}


def _keep_sqlstate():
    """PyMySQL drops the SQLSTATE of an error packet; ODBC gives it to ADO."""
    original = pymysql.err.raise_mysql_exception

    def raising(data):
        try:
            original(data)
        except pymysql.err.MySQLError as error:
            error.sqlstate = data[4:9].decode("ascii", "replace") if data[3:4] == b"#" else "HY000"
            raise

    pymysql.err.raise_mysql_exception = raising


_keep_sqlstate()


def escaped(text):
    return text.replace("\x02", "\x02b").replace("\x01", "\x02a")


def _ado_field(field):
    kind = field.type_code
    unsigned = bool(field.flags & FLAG.UNSIGNED)
    binary = field.charsetnr == 63
    width = _CHARSET_BYTES.get(field.charsetnr, 4)
    chars = field.length // width if width else field.length
    precision, scale = 0, 0
    if kind in _INTEGERS:
        ado, size, precision = _INTEGERS[kind][1 if unsigned else 0], 4, field.length
    elif kind in (FIELD_TYPE.DECIMAL, FIELD_TYPE.NEWDECIMAL):
        scale = field.scale
        precision = field.length - (1 if scale else 0) - (0 if unsigned else 1)
        ado, size = 131, 19
    elif kind == FIELD_TYPE.FLOAT:
        ado, size, precision = 4, 4, 7
    elif kind == FIELD_TYPE.DOUBLE:
        ado, size, precision = 5, 8, 15
    elif kind in (FIELD_TYPE.DATE, FIELD_TYPE.NEWDATE):
        ado, size = 133, 6
    elif kind in (FIELD_TYPE.DATETIME, FIELD_TYPE.TIMESTAMP):
        ado, size = 135, 16
    elif kind == FIELD_TYPE.TIME:
        ado, size = 134, 6
    elif kind == FIELD_TYPE.BIT:
        ado, size = (11, 2) if field.length == 1 else (128, (field.length + 7) // 8)
    elif kind in _BLOBS or kind == FIELD_TYPE.JSON:
        ado, size = (205, field.length) if binary else (203, chars)
    elif kind == FIELD_TYPE.STRING:
        ado, size = (128, field.length) if binary else (130, chars)
    else:  # VARCHAR, VAR_STRING, ENUM, SET and the rest: text
        ado, size = (204, field.length) if binary else (202, chars)
    return ado, size, precision, scale


def _cell(value, ado):
    if value is None:
        return "N"
    if isinstance(value, bool):
        return "B1" if value else "B0"
    if ado == 11:
        number = int.from_bytes(value, "big") if isinstance(value, bytes) else int(value)
        return "B1" if number else "B0"
    if ado in (133, 135) and isinstance(value, str):
        return "N"  # a zero date, which the ODBC driver gives as NULL
    if isinstance(value, (bytes, bytearray)):
        if ado in (128, 204, 205):
            return "X" + bytes(value).hex().upper()
        return "S" + escaped(bytes(value).decode("utf-8", "replace"))
    if isinstance(value, int):
        return ("I%d" if -2147483648 <= value <= 2147483647 else "F%d") % value
    if isinstance(value, float):
        return ("G" if ado == 4 else "F") + repr(value)
    if isinstance(value, decimal.Decimal):
        exponent = value.as_tuple().exponent
        if -4 <= exponent and abs(value) < 10 ** 14:
            return "C" + str(value)
        return "F" + repr(float(value))
    if isinstance(value, datetime.datetime):
        return "D" + value.strftime("%Y-%m-%d %H:%M:%S")
    if isinstance(value, datetime.date):
        return "D" + value.strftime("%Y-%m-%d")
    if isinstance(value, datetime.timedelta):
        seconds = int(value.total_seconds()) % 86400
        return "T%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
    return "S" + escaped(str(value))


def _error(error):
    native = error.args[0] if error.args and isinstance(error.args[0], int) else 0
    message = error.args[1] if len(error.args) > 1 else str(error)
    state = getattr(error, "sqlstate", "HY000")
    text = "[MySQL][ODBC 8.0(w) Driver][mysqld-MariaDB]" + str(message)
    return SEP.join(["E", str(native), escaped(state), escaped(text)])


def _text(name):
    return name.decode("utf-8", "replace") if isinstance(name, bytes) else name


def _quoted(name):
    if isinstance(name, bytes):
        name = name.decode("utf-8", "replace")
    return "`" + name.replace("`", "``") + "`"


_PARAMETER = re.compile(r"\?")


def _parameter_sql(connection, ado, encoded):
    kind, body = vb_values.decode(encoded)
    if kind in ("N", "E"):
        return "NULL"
    if kind == "D":
        moment = vb_values.serial_to_datetime(body)
        if int(ado) == 133:
            return "'" + moment.strftime("%Y-%m-%d") + "'"
        return "'" + moment.strftime("%Y-%m-%d %H:%M:%S") + "'"
    if kind == "B":
        return "1" if body == "1" else "0"
    if kind in ("I", "L", "Y", "F", "G", "C"):
        return body
    return connection.escape(body if kind == "S" else str(body))


class Connections:
    """The connections one page run opened, closed (rolled back) at its end."""

    def __init__(self):
        self.open = {}
        self.counter = 0

    def answer(self, operation, body):
        try:
            if operation == "open":
                return self._open(body)
            if operation == "close":
                connection = self.open.pop(body, None)
                if connection:
                    connection.close()
                return "K"
            if operation == "exec":
                return self._execute(body)
            if operation == "delete":
                return self._delete(body)
        except pymysql.err.MySQLError as error:
            return _error(error)
        return SEP.join(["E", "0", "HY000", "unknown operation " + operation])

    def _open(self, text):
        settings = {}
        for part in re.split(r";(?![^{]*})", text):
            if "=" in part:
                name, value = part.split("=", 1)
                value = value.strip()
                if value.startswith("{") and value.endswith("}"):
                    value = value[1:-1].replace("}}", "}")
                settings[name.strip().lower()] = value
        server = settings.get("server", "127.0.0.1")
        host, _, port = server.partition(":")
        connection = pymysql.connect(
            host=host, port=int(port or settings.get("port", "3306")), user=settings.get("uid", settings.get("user", "")),
            password=settings.get("pwd", settings.get("password", "")), database=settings.get("db", settings.get("database")),
            charset="utf8mb4", autocommit=True)
        self.counter += 1
        key = str(self.counter)
        self.open[key] = connection
        return SEP.join(["K", key])

    def _execute(self, body):
        (key, sql), (most, parameters) = read_records(body)
        connection = self.open[key]
        if parameters:
            values = iter(read_records(parameters))
            sql = _PARAMETER.sub(lambda m: _parameter_sql(connection, *next(values)), sql)
        with connection.cursor() as cursor:
            affected = cursor.execute(sql)
            if cursor.description is None:
                return SEP.join(["R", "0", "0", str(affected)])
            rows = cursor.fetchall()
            if int(most or 0) > 0:
                rows = rows[:int(most)]
            fields = cursor._result.fields
            out = ["R", str(len(fields)), str(len(rows)), str(affected)]
            kinds = []
            for field in fields:
                ado, size, precision, scale = _ado_field(field)
                kinds.append(ado)
                key_column = "1" if field.flags & FLAG.PRI_KEY else "0"
                table = (_quoted(field.db) + "." + _quoted(field.org_table)) if field.org_table else ""
                out += [escaped(_text(field.name)), str(ado), str(size), str(precision), str(scale),
                        escaped(table), escaped(_text(field.org_name or "")), key_column]
            for row in rows:
                out += [_cell(value, kinds[i]) for i, value in enumerate(row)]
            return SEP.join(out)

    def _delete(self, body):
        records = read_records(body)
        key, table = records[0]
        connection = self.open[key]
        where = []
        for column, cell in records[1:]:
            name = _quoted(column)
            if cell == "N":
                where.append(name + " IS NULL")
            elif cell[:1] == "X":
                where.append(name + " = UNHEX('" + cell[1:] + "')")
            else:
                text = cell[1:].replace("\x02a", "\x01").replace("\x02b", "\x02")
                where.append(name + " = " + connection.escape(text))
        with connection.cursor() as cursor:
            sql = "DELETE FROM " + table + " WHERE " + " AND ".join(where) + " LIMIT 1"
            if cursor.execute(sql) == 0:
                return SEP.join(["E", "0", "HY000", escaped("Row cannot be located for updating.")])
        return "K"

    def close_all(self):
        for connection in self.open.values():
            try:
                connection.rollback()
                connection.close()
            except Exception:
                pass
        self.open.clear()
