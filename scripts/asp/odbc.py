"""A thin layer over unixODBC's C API (libodbc, through ctypes): the calls
ADO's ODBC provider makes for a page: SQLDriverConnect with the page's
own connection line, SQLExecDirect, the columns as the driver describes
them, each value fetched in the C type the provider asks for, parameters
bound, and the driver's diagnostics."""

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

_lib = ctypes.CDLL(ctypes.util.find_library("odbc") or "libodbc.so.2")
_H = ctypes.c_void_p
for _name in ("SQLAllocHandle", "SQLSetEnvAttr", "SQLDriverConnectW", "SQLDisconnect", "SQLFreeHandle", "SQLGetDiagRecW",
              "SQLBindParameter", "SQLExecDirectW", "SQLPrimaryKeysW", "SQLRowCount", "SQLNumResultCols", "SQLDescribeColW",
              "SQLColAttributeW", "SQLFetch", "SQLFreeStmt", "SQLGetData"):
    getattr(_lib, _name).restype = ctypes.c_int16
_LEN = ctypes.c_int64


class Timestamp(ctypes.Structure):
    _fields_ = [("year", ctypes.c_int16), ("month", ctypes.c_uint16), ("day", ctypes.c_uint16),
                ("hour", ctypes.c_uint16), ("minute", ctypes.c_uint16), ("second", ctypes.c_uint16),
                ("fraction", ctypes.c_uint32)]


class Time(ctypes.Structure):
    _fields_ = [("hour", ctypes.c_uint16), ("minute", ctypes.c_uint16), ("second", ctypes.c_uint16)]


class OdbcError(Exception):
    """The driver's (or the driver manager's) diagnostics: [(state, native, text)]."""

    def __init__(self, records):
        super().__init__(records[0][2] if records else "ODBC call failed")
        self.records = records or [("HY000", 0, "ODBC call failed")]


def _wide(text):
    data = text.encode("utf-16-le", "surrogatepass")
    return ctypes.create_string_buffer(data + b"\0\0", len(data) + 2), len(data) // 2


def _unwide(buffer, units):
    return bytes(buffer)[:units * 2].decode("utf-16-le", "surrogatepass")


def diagnostics(kind, handle):
    records = []
    for number in range(1, 20):
        state = ctypes.create_string_buffer(12)
        native = ctypes.c_int32()
        text = ctypes.create_string_buffer(8192)
        length = ctypes.c_int16()
        done = _lib.SQLGetDiagRecW(ctypes.c_int16(kind), _H(handle), ctypes.c_int16(number), state, ctypes.byref(native),
                                   text, ctypes.c_int16(4095), ctypes.byref(length))
        if done not in (SQL_SUCCESS, SQL_SUCCESS_WITH_INFO):
            break
        records.append((_unwide(state, 5), native.value, _unwide(text, min(length.value, 4095))))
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
        line, units = _wide(text)
        out = ctypes.create_string_buffer(4096)
        out_units = ctypes.c_int16()
        try:
            check(_lib.SQLDriverConnectW(_H(self.handle), _H(None), line, ctypes.c_int16(units), out, ctypes.c_int16(2047),
                                         ctypes.byref(out_units), ctypes.c_uint16(SQL_DRIVER_NOPROMPT)),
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

    def bind_text(self, number, value):
        """A parameter as text (None: NULL), as the provider binds a string."""
        indicator = _LEN(SQL_NULL_DATA)
        buffer = None
        size = 1
        if value is not None:
            buffer, units = _wide(value)
            indicator = _LEN(units * 2)
            size = max(units, 1)
        self._kept += [buffer, indicator]
        self._check(_lib.SQLBindParameter(_H(self.handle), ctypes.c_uint16(number), ctypes.c_int16(SQL_PARAM_INPUT),
                                          ctypes.c_int16(SQL_C_WCHAR), ctypes.c_int16(SQL_WVARCHAR), ctypes.c_uint64(size),
                                          ctypes.c_int16(0), buffer, _LEN(len(buffer) if buffer else 0), ctypes.byref(indicator)))

    def bind_bytes(self, number, value):
        buffer = ctypes.create_string_buffer(value, max(len(value), 1))
        indicator = _LEN(len(value))
        self._kept += [buffer, indicator]
        self._check(_lib.SQLBindParameter(_H(self.handle), ctypes.c_uint16(number), ctypes.c_int16(SQL_PARAM_INPUT),
                                          ctypes.c_int16(SQL_C_BINARY), ctypes.c_int16(SQL_VARBINARY),
                                          ctypes.c_uint64(max(len(value), 1)), ctypes.c_int16(0), buffer, _LEN(len(value)),
                                          ctypes.byref(indicator)))

    def execute(self, sql):
        line, units = _wide(sql)
        self._check(_lib.SQLExecDirectW(_H(self.handle), line, ctypes.c_int32(units)))

    def primary_keys(self, catalog, table):
        cat, cat_units = _wide(catalog)
        name, name_units = _wide(table)
        self._check(_lib.SQLPrimaryKeysW(_H(self.handle), cat, ctypes.c_int16(cat_units), _H(None), ctypes.c_int16(0),
                                         name, ctypes.c_int16(name_units)))
        keys = []
        while self.fetch():
            keys.append(self.value(4, SQL_C_WCHAR))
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
            name_units, sql_type, digits, nullable = ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16(), ctypes.c_int16()
            size = ctypes.c_uint64()
            self._check(_lib.SQLDescribeColW(_H(self.handle), ctypes.c_uint16(number), name, ctypes.c_int16(511),
                                             ctypes.byref(name_units), ctypes.byref(sql_type), ctypes.byref(size),
                                             ctypes.byref(digits), ctypes.byref(nullable)))
            out.append(Column(_unwide(name, name_units.value), sql_type.value, size.value, digits.value,
                              bool(self._attribute(number, SQL_DESC_UNSIGNED)[1]),
                              self._attribute(number, SQL_DESC_CATALOG_NAME)[0],
                              self._attribute(number, SQL_DESC_BASE_TABLE_NAME)[0],
                              self._attribute(number, SQL_DESC_BASE_COLUMN_NAME)[0]))
        return out

    def _attribute(self, number, field):
        text = ctypes.create_string_buffer(1024)
        length = ctypes.c_int16()
        numeric = _LEN()
        self._check(_lib.SQLColAttributeW(_H(self.handle), ctypes.c_uint16(number), ctypes.c_uint16(field), text,
                                          ctypes.c_int16(1022), ctypes.byref(length), ctypes.byref(numeric)))
        return _unwide(text, max(length.value, 0) // 2), numeric.value

    def fetch(self):
        return self._check(_lib.SQLFetch(_H(self.handle))) != SQL_NO_DATA

    def close_cursor(self):
        _lib.SQLFreeStmt(_H(self.handle), ctypes.c_uint16(SQL_CLOSE))

    def value(self, number, c_type):
        """The column's value in the C type asked (None for NULL); text and
        bytes read whole, part by part."""
        indicator = _LEN()
        fixed = {SQL_C_DOUBLE: ctypes.c_double, SQL_C_FLOAT: ctypes.c_float, SQL_C_SLONG: ctypes.c_int32,
                 SQL_C_ULONG: ctypes.c_uint32, SQL_C_SBIGINT: ctypes.c_int64, SQL_C_UBIGINT: ctypes.c_uint64,
                 SQL_C_BIT: ctypes.c_uint8, SQL_C_TYPE_TIMESTAMP: Timestamp, SQL_C_TYPE_TIME: Time}
        if c_type in fixed:
            cell = fixed[c_type]()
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
            return data.decode("utf-8", "replace")
        return data
