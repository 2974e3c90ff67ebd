"""A thin layer over unixODBC's C API (libodbc, through ctypes): the calls
ADO's ODBC provider makes for a page: SQLDriverConnect with the page's
own connection line, SQLExecDirect, the columns as the driver describes
them, each value fetched in the C type the provider asks for, parameters
bound by their type, and the driver's diagnostics.

Every text goes through the driver's narrow entry points in UTF-8
(SQL_C_CHAR on a connection of utf8mb4), never its wide ones: MariaDB
Connector/ODBC 3.1.15 (Debian 12's odbc-mariadb) converts a text to
UTF-16 wrongly where a letter's UTF-16 form ends in a byte D8 to DB (Ø Ú
ט, every U+xxD8..U+xxDB): SQLGetData in SQL_C_WCHAR gives the value one
character short per such letter, a SQL_C_WCHAR parameter is stored with
one NUL byte more per such letter, and the wide catalogue calls and
column names are cut the same way. The narrow path reads and writes
every letter whole. tests/asp_runner/driver_wide_path_test.py shows the
wide path's fault against the driver, and fails the day it is mended."""

import ctypes
import ctypes.util

SQL_SUCCESS, SQL_SUCCESS_WITH_INFO, SQL_NO_DATA = 0, 1, 100
SQL_NULL_DATA = -1
SQL_HANDLE_ENV, SQL_HANDLE_DBC, SQL_HANDLE_STMT = 1, 2, 3
SQL_ATTR_ODBC_VERSION, SQL_OV_ODBC3 = 200, 3
SQL_DRIVER_NOPROMPT = 0
SQL_CLOSE = 0
SQL_DESC_UNSIGNED, SQL_DESC_CATALOG_NAME, SQL_DESC_BASE_COLUMN_NAME, SQL_DESC_BASE_TABLE_NAME = 8, 17, 22, 23

# SQL types (the driver's) and C types (the ones values are fetched in).
SQL_CHAR, SQL_NUMERIC, SQL_DECIMAL, SQL_INTEGER, SQL_SMALLINT, SQL_FLOAT, SQL_REAL, SQL_DOUBLE = 1, 2, 3, 4, 5, 6, 7, 8
SQL_VARCHAR, SQL_LONGVARCHAR, SQL_BINARY, SQL_VARBINARY, SQL_LONGVARBINARY = 12, -1, -2, -3, -4
SQL_BIGINT, SQL_TINYINT, SQL_BIT, SQL_WCHAR, SQL_WVARCHAR, SQL_WLONGVARCHAR = -5, -6, -7, -8, -9, -10
SQL_TYPE_DATE, SQL_TYPE_TIME, SQL_TYPE_TIMESTAMP = 91, 92, 93
SQL_C_CHAR, SQL_C_WCHAR, SQL_C_BINARY, SQL_C_BIT, SQL_C_DOUBLE, SQL_C_FLOAT = 1, -8, -2, -7, 8, 7
SQL_C_SLONG, SQL_C_ULONG, SQL_C_SBIGINT, SQL_C_UBIGINT = -16, -18, -25, -27
SQL_C_TYPE_DATE, SQL_C_TYPE_TIME, SQL_C_TYPE_TIMESTAMP = 91, 92, 93
SQL_PARAM_INPUT = 1

# (Without unixODBC the module still names its types: the runner's pure
# parts are tested without it.)
try:
    _lib = ctypes.CDLL(ctypes.util.find_library("odbc") or "libodbc.so.2")
except OSError:
    _lib = None
_H = ctypes.c_void_p
for _name in () if _lib is None else ("SQLAllocHandle", "SQLSetEnvAttr", "SQLDriverConnect", "SQLDisconnect", "SQLFreeHandle", "SQLGetDiagRec",
              "SQLBindParameter", "SQLExecDirect", "SQLPrimaryKeys", "SQLRowCount", "SQLNumResultCols", "SQLDescribeCol",
              "SQLColAttribute", "SQLFetch", "SQLFreeStmt", "SQLGetData"):
    getattr(_lib, _name).restype = ctypes.c_int16
_LEN = ctypes.c_int64
# Text on the driver's narrow path: UTF-8 (a lone surrogate of a page's
# text kept as VBScript holds it; the server judges it).
TEXT_ENCODING = "utf-8"


class Timestamp(ctypes.Structure):
    _fields_ = [("year", ctypes.c_int16), ("month", ctypes.c_uint16), ("day", ctypes.c_uint16),
                ("hour", ctypes.c_uint16), ("minute", ctypes.c_uint16), ("second", ctypes.c_uint16),
                ("fraction", ctypes.c_uint32)]


class Time(ctypes.Structure):
    _fields_ = [("hour", ctypes.c_uint16), ("minute", ctypes.c_uint16), ("second", ctypes.c_uint16)]


class Date(ctypes.Structure):
    _fields_ = [("year", ctypes.c_int16), ("month", ctypes.c_uint16), ("day", ctypes.c_uint16)]


# The C types of a fixed size, as ctypes holds them.
_FIXED = {SQL_C_DOUBLE: ctypes.c_double, SQL_C_FLOAT: ctypes.c_float, SQL_C_SLONG: ctypes.c_int32,
          SQL_C_ULONG: ctypes.c_uint32, SQL_C_SBIGINT: ctypes.c_int64, SQL_C_UBIGINT: ctypes.c_uint64,
          SQL_C_BIT: ctypes.c_uint8, SQL_C_TYPE_TIMESTAMP: Timestamp, SQL_C_TYPE_TIME: Time, SQL_C_TYPE_DATE: Date}


class OdbcError(Exception):
    """The driver's (or the driver manager's) diagnostics: [(state, native, text)]."""

    def __init__(self, records):
        super().__init__(records[0][2] if records else "ODBC call failed")
        self.records = records or [("HY000", 0, "ODBC call failed")]


def _narrow(text):
    data = text.encode(TEXT_ENCODING, "surrogatepass")
    return ctypes.create_string_buffer(data, len(data) + 1), len(data)


def _text(buffer, length):
    """A text the driver wrote, of length bytes (up to its end where the
    buffer was too short)."""
    data = bytes(buffer)[:max(length, 0)]
    return data.split(b"\0", 1)[0].decode(TEXT_ENCODING, "replace")


def diagnostics(kind, handle):
    records = []
    for number in range(1, 20):
        state = ctypes.create_string_buffer(8)
        native = ctypes.c_int32()
        text = ctypes.create_string_buffer(8192)
        length = ctypes.c_int16()
        done = _lib.SQLGetDiagRec(ctypes.c_int16(kind), _H(handle), ctypes.c_int16(number), state, ctypes.byref(native),
                                  text, ctypes.c_int16(8191), ctypes.byref(length))
        if done not in (SQL_SUCCESS, SQL_SUCCESS_WITH_INFO):
            break
        records.append((_text(state, 5), native.value, _text(text, min(length.value, 8191))))
    return records


def check(done, kind, handle):
    if done not in (SQL_SUCCESS, SQL_SUCCESS_WITH_INFO, SQL_NO_DATA):
        raise OdbcError(diagnostics(kind, handle))
    return done


class Environment:
    def __init__(self):
        handle = _H()
        _lib.SQLAllocHandle(ctypes.c_int16(SQL_HANDLE_ENV), _H(None), ctypes.byref(handle))
        self.handle = handle.value
        check(_lib.SQLSetEnvAttr(_H(self.handle), ctypes.c_int32(SQL_ATTR_ODBC_VERSION), _H(SQL_OV_ODBC3), ctypes.c_int32(0)),
              SQL_HANDLE_ENV, self.handle)

    def connect(self, text):
        return Connection(self, text)


class Connection:
    def __init__(self, environment, text):
        handle = _H()
        check(_lib.SQLAllocHandle(ctypes.c_int16(SQL_HANDLE_DBC), _H(environment.handle), ctypes.byref(handle)),
              SQL_HANDLE_ENV, environment.handle)
        self.handle = handle.value
        line, length = _narrow(text)
        out = ctypes.create_string_buffer(4096)
        out_length = ctypes.c_int16()
        try:
            check(_lib.SQLDriverConnect(_H(self.handle), _H(None), line, ctypes.c_int16(length), out, ctypes.c_int16(4095),
                                        ctypes.byref(out_length), ctypes.c_uint16(SQL_DRIVER_NOPROMPT)),
                  SQL_HANDLE_DBC, self.handle)
        except OdbcError:
            _lib.SQLFreeHandle(ctypes.c_int16(SQL_HANDLE_DBC), _H(self.handle))
            self.handle = None
            raise

    def statement(self):
        return Statement(self)

    def close(self):
        if self.handle:
            _lib.SQLDisconnect(_H(self.handle))
            _lib.SQLFreeHandle(ctypes.c_int16(SQL_HANDLE_DBC), _H(self.handle))
            self.handle = None


class Column:
    def __init__(self, name, sql_type, size, digits, unsigned, catalog, table, base_name):
        self.name, self.sql_type, self.size, self.digits = name, sql_type, size, digits
        self.unsigned, self.catalog, self.table, self.base_name = unsigned, catalog, table, base_name


class Statement:
    def __init__(self, connection):
        handle = _H()
        check(_lib.SQLAllocHandle(ctypes.c_int16(SQL_HANDLE_STMT), _H(connection.handle), ctypes.byref(handle)),
              SQL_HANDLE_DBC, connection.handle)
        self.handle = handle.value
        self._kept = []

    def __enter__(self):
        return self

    def __exit__(self, *unused):
        _lib.SQLFreeHandle(ctypes.c_int16(SQL_HANDLE_STMT), _H(self.handle))

    def _check(self, done):
        return check(done, SQL_HANDLE_STMT, self.handle)

    def bind(self, number, c_type, sql_type, size, digits, value):
        """A parameter (value None: NULL): bytes for SQL_C_CHAR (the text in
        UTF-8) and SQL_C_BINARY, else the value of the fixed C type."""
        indicator = _LEN(SQL_NULL_DATA)
        buffer = None
        length = 0
        if value is not None:
            fixed = _FIXED.get(c_type)
            if fixed is None:
                buffer = ctypes.create_string_buffer(value, max(len(value), 1))
                length = len(value)
            else:
                buffer = value if isinstance(value, ctypes.Structure) else fixed(value)
                length = ctypes.sizeof(buffer)
            indicator = _LEN(length)
        self._kept += [buffer, indicator]
        self._check(_lib.SQLBindParameter(_H(self.handle), ctypes.c_uint16(number), ctypes.c_int16(SQL_PARAM_INPUT),
                                          ctypes.c_int16(c_type), ctypes.c_int16(sql_type), ctypes.c_uint64(max(size, 1)),
                                          ctypes.c_int16(digits), ctypes.byref(buffer) if buffer is not None else None,
                                          _LEN(length), ctypes.byref(indicator)))

    def bind_text(self, number, value):
        """A text parameter (None: NULL), in UTF-8."""
        data = None if value is None else value.encode(TEXT_ENCODING, "surrogatepass")
        self.bind(number, SQL_C_CHAR, SQL_VARCHAR, len(data or b""), 0, data)

    def bind_bytes(self, number, value):
        self.bind(number, SQL_C_BINARY, SQL_VARBINARY, len(value), 0, value)

    def bind_wide_text(self, number, value):
        """A text parameter on the driver's wide path (SQL_C_WCHAR), as the
        driver's self-test binds it; the runner never does."""
        data = value.encode("utf-16-le", "surrogatepass")
        self.bind(number, SQL_C_WCHAR, SQL_WVARCHAR, len(data) // 2, 0, data)

    def execute(self, sql):
        line, length = _narrow(sql)
        self._check(_lib.SQLExecDirect(_H(self.handle), line, ctypes.c_int32(length)))

    def primary_keys(self, catalog, table):
        cat, cat_length = _narrow(catalog)
        name, name_length = _narrow(table)
        self._check(_lib.SQLPrimaryKeys(_H(self.handle), cat, ctypes.c_int16(cat_length), _H(None), ctypes.c_int16(0),
                                        name, ctypes.c_int16(name_length)))
        keys = []
        while self.fetch():
            keys.append(self.value(4, SQL_C_CHAR))
        return keys

    def affected(self):
        count = _LEN()
        self._check(_lib.SQLRowCount(_H(self.handle), ctypes.byref(count)))
        return count.value

    def columns(self):
        count = ctypes.c_int16()
        self._check(_lib.SQLNumResultCols(_H(self.handle), ctypes.byref(count)))
        out = []
        for number in range(1, count.value + 1):
            name = ctypes.create_string_buffer(1024)
            name_length, sql_type, digits, nullable = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
            size = ctypes.c_uint64()
            self._check(_lib.SQLDescribeCol(_H(self.handle), ctypes.c_uint16(number), name, ctypes.c_int16(1023),
                                            ctypes.byref(name_length), ctypes.byref(sql_type), ctypes.byref(size),
                                            ctypes.byref(digits), ctypes.byref(nullable)))
            out.append(Column(_text(name, name_length.value), sql_type.value, size.value, digits.value,
                              bool(self._attribute(number, SQL_DESC_UNSIGNED)[1]),
                              self._attribute(number, SQL_DESC_CATALOG_NAME)[0],
                              self._attribute(number, SQL_DESC_BASE_TABLE_NAME)[0],
                              self._attribute(number, SQL_DESC_BASE_COLUMN_NAME)[0]))
        return out

    def _attribute(self, number, field):
        text = ctypes.create_string_buffer(1024)
        length = ctypes.c_int16()
        numeric = _LEN()
        self._check(_lib.SQLColAttribute(_H(self.handle), ctypes.c_uint16(number), ctypes.c_uint16(field), text,
                                         ctypes.c_int16(1023), ctypes.byref(length), ctypes.byref(numeric)))
        return _text(text, length.value), numeric.value

    def fetch(self):
        return self._check(_lib.SQLFetch(_H(self.handle))) != SQL_NO_DATA

    def close_cursor(self):
        _lib.SQLFreeStmt(_H(self.handle), ctypes.c_uint16(SQL_CLOSE))

    def value(self, number, c_type):
        """The column's value in the C type asked (None for NULL); text and
        bytes read whole, part by part."""
        indicator = _LEN()
        if c_type in _FIXED:
            cell = _FIXED[c_type]()
            self._check(_lib.SQLGetData(_H(self.handle), ctypes.c_uint16(number), ctypes.c_int16(c_type), ctypes.byref(cell),
                                        _LEN(ctypes.sizeof(cell)), ctypes.byref(indicator)))
            if indicator.value == SQL_NULL_DATA:
                return None
            return cell if isinstance(cell, ctypes.Structure) else cell.value
        parts = []
        chunk = 4096
        terminator = {SQL_C_WCHAR: 2, SQL_C_CHAR: 1}.get(c_type, 0)
        while True:
            if parts:
                chunk = min(chunk * 4, 1 << 22)
            buffer = ctypes.create_string_buffer(chunk)
            done = self._check(_lib.SQLGetData(_H(self.handle), ctypes.c_uint16(number), ctypes.c_int16(c_type), buffer,
                                               _LEN(chunk), ctypes.byref(indicator)))
            if done == SQL_NO_DATA:
                break
            if indicator.value == SQL_NULL_DATA:
                return None
            whole = indicator.value >= 0 and indicator.value <= chunk - terminator
            parts.append(bytes(buffer)[:indicator.value if whole else chunk - terminator])
            if done == SQL_SUCCESS:
                break
        data = b"".join(parts)
        if c_type == SQL_C_WCHAR:
            return data.decode("utf-16-le", "surrogatepass")
        if c_type == SQL_C_CHAR:
            return data.decode(TEXT_ENCODING, "replace")
        return data
