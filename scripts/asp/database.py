"""The database side of the ADODB stand-in: each connection a page opens
is opened with the page's own connection line, unchanged, through
unixODBC and MariaDB's Connector/ODBC, registered (in this run's own
odbcinst.ini) only under the name a host installs it by; each statement
runs as the page wrote it, and each field goes back with the ADO type
the ODBC provider gives the driver's SQL type, its value fetched in the
C type the provider asks for."""

import glob
import os

import ado_types as ado
import odbc
import parameters
from vb_literal import read_records
import vb_values

# The driver's name, as the pages' connection line names it and a host
# installs it (MariaDB Connector/ODBC 3.1's installer registers it so).
DRIVER_NAME = "MariaDB ODBC 3.1 Driver"
SEP = "\x01"


def escaped(text):
    return text.replace("\x02", "\x02b").replace("\x01", "\x02a")


def _ini_value(text):
    return text.replace("\n", " ")


def register_driver(folder, dsn_file=None):
    """This run's own odbcinst.ini (the driver under DRIVER_NAME alone) and
    odbc.ini (each MariaDB DSN of dsn_file, through that driver), made the
    files unixODBC reads; then the driver manager is loaded."""
    library = (glob.glob("/usr/lib/*/odbc/libmaodbc.so") + glob.glob("/usr/lib/odbc/libmaodbc.so") + [""])[0]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "odbcinst.ini"), "w", encoding="utf-8") as f:
        f.write("[%s]\nDriver = %s\nThreading = 0\n" % (DRIVER_NAME, library))
    sections = []
    if dsn_file and os.path.isfile(dsn_file):
        name, lines = None, []
        for line in open(dsn_file, encoding="utf-8").read().splitlines() + ["[]"]:
            if line.startswith("["):
                if name and any("mariadb" in entry.lower() for entry in lines if entry.lower().startswith("driver")):
                    kept = [entry for entry in lines if not entry.lower().replace(" ", "").startswith("driver=")]
                    sections.append("[%s]\nDriver = %s\n%s\n" % (name, DRIVER_NAME, "\n".join(map(_ini_value, kept))))
                name, lines = line.strip()[1:-1], []
            elif "=" in line:
                lines.append(line.strip())
    with open(os.path.join(folder, "odbc.ini"), "w", encoding="utf-8") as f:
        f.write("\n".join(sections))
    os.environ["ODBCSYSINI"] = folder
    os.environ["ODBCINI"] = os.path.join(folder, "odbc.ini")
    os.environ.pop("ODBCINSTINI", None)
    return odbc.Environment()


# The ODBC provider's ADO type for each SQL type the driver reports:
# (signed, unsigned), the field's DefinedSize (None: the column's size).
# The runner talks to the driver on its narrow entry points (odbc.py says
# why), where the driver describes a text column as SQL_CHAR, SQL_VARCHAR
# or SQL_LONGVARCHAR; a host's provider calls its wide ones, where the
# same column is SQL_WCHAR, SQL_WVARCHAR or SQL_WLONGVARCHAR: named so.
_ADO = {
    odbc.SQL_TINYINT: ((ado.adTinyInt, ado.adUnsignedTinyInt), 1),
    odbc.SQL_SMALLINT: ((ado.adSmallInt, ado.adUnsignedSmallInt), 2),
    odbc.SQL_INTEGER: ((ado.adInteger, ado.adUnsignedInt), 4),
    odbc.SQL_BIGINT: ((ado.adBigInt, ado.adUnsignedBigInt), 8),
    odbc.SQL_BIT: ((ado.adBoolean, ado.adBoolean), 2),
    odbc.SQL_REAL: ((ado.adSingle, ado.adSingle), 4),
    odbc.SQL_FLOAT: ((ado.adDouble, ado.adDouble), 8),
    odbc.SQL_DOUBLE: ((ado.adDouble, ado.adDouble), 8),
    odbc.SQL_NUMERIC: ((ado.adNumeric, ado.adNumeric), 19),
    odbc.SQL_DECIMAL: ((ado.adNumeric, ado.adNumeric), 19),
    odbc.SQL_TYPE_DATE: ((ado.adDBDate, ado.adDBDate), 6),
    odbc.SQL_TYPE_TIME: ((ado.adDBTime, ado.adDBTime), 6),
    odbc.SQL_TYPE_TIMESTAMP: ((ado.adDBTimeStamp, ado.adDBTimeStamp), 16),
    odbc.SQL_CHAR: ((ado.adWChar, ado.adWChar), None),
    odbc.SQL_VARCHAR: ((ado.adVarWChar, ado.adVarWChar), None),
    odbc.SQL_LONGVARCHAR: ((ado.adLongVarWChar, ado.adLongVarWChar), None),
    odbc.SQL_WCHAR: ((ado.adWChar, ado.adWChar), None),
    odbc.SQL_WVARCHAR: ((ado.adVarWChar, ado.adVarWChar), None),
    odbc.SQL_WLONGVARCHAR: ((ado.adLongVarWChar, ado.adLongVarWChar), None),
    odbc.SQL_BINARY: ((ado.adBinary, ado.adBinary), None),
    odbc.SQL_VARBINARY: ((ado.adVarBinary, ado.adVarBinary), None),
    odbc.SQL_LONGVARBINARY: ((ado.adLongVarBinary, ado.adLongVarBinary), None),
}


def _ado_field(column):
    kinds, size = _ADO.get(column.sql_type, ((ado.adVarWChar, ado.adVarWChar), None))
    kind = kinds[1 if column.unsigned else 0]
    precision = ado.PRECISION.get(kind, 0)
    scale = 0
    if kind == ado.adNumeric:
        precision, scale = column.size, column.digits
    return kind, size if size is not None else column.size, precision, scale


# The C type the provider fetches each ADO type in: text in UTF-8 (odbc.py
# says why), a DECIMAL as its digits.
_FETCH = {
    ado.adTinyInt: odbc.SQL_C_SLONG, ado.adSmallInt: odbc.SQL_C_SLONG, ado.adInteger: odbc.SQL_C_SLONG,
    ado.adUnsignedTinyInt: odbc.SQL_C_ULONG, ado.adUnsignedSmallInt: odbc.SQL_C_ULONG, ado.adUnsignedInt: odbc.SQL_C_ULONG,
    ado.adBigInt: odbc.SQL_C_SBIGINT, ado.adUnsignedBigInt: odbc.SQL_C_UBIGINT, ado.adBoolean: odbc.SQL_C_BIT,
    ado.adSingle: odbc.SQL_C_FLOAT, ado.adDouble: odbc.SQL_C_DOUBLE, ado.adNumeric: odbc.SQL_C_CHAR,
    ado.adDBDate: odbc.SQL_C_TYPE_TIMESTAMP, ado.adDBTimeStamp: odbc.SQL_C_TYPE_TIMESTAMP, ado.adDBTime: odbc.SQL_C_TYPE_TIME,
    ado.adBinary: odbc.SQL_C_BINARY, ado.adVarBinary: odbc.SQL_C_BINARY, ado.adLongVarBinary: odbc.SQL_C_BINARY,
}


def _fetch_type(kind):
    return _FETCH.get(kind, odbc.SQL_C_CHAR)


def _integer(value):
    """A Long where it holds the value; a wider one as a Double while that
    is exact, else as its digits (VBScript has no 8-byte integer)."""
    if -2147483648 <= value <= 2147483647:
        return "I%d" % value
    if abs(value) < 2 ** 53:
        return "F%d" % value
    return "S%d" % value


def _decimal(text):
    """A Decimal of full precision. Wine's VBScript makes no Decimal, and
    its Currency passes through a Double: a Currency where that is exact,
    else the exact digits, as a Decimal shows them (no trailing zeros)."""
    whole, _, fraction = text.partition(".")
    fraction = fraction.rstrip("0")
    shown = whole + ("." + fraction if fraction else "")
    if len(fraction) <= 4 and (abs(int(whole)) + 1) * 10 ** 4 < 2 ** 53:
        return "C" + shown
    return "S" + shown


def _cell(value, kind):
    """A fetched value in the prelude's form: a letter for what VBScript
    makes of it, then its text."""
    if value is None:
        return "N"
    if kind == ado.adBoolean:
        return "B1" if value else "B0"
    if kind in ado.INTEGERS:
        return _integer(int(value))
    if kind == ado.adSingle:
        return "G" + repr(value)
    if kind == ado.adDouble:
        return "F" + repr(value)
    if kind == ado.adNumeric:
        return _decimal(value)
    if kind == ado.adDBDate:
        return "D%04d-%02d-%02d" % (value.year, value.month, value.day)
    if kind == ado.adDBTimeStamp:
        return "D%04d-%02d-%02d %02d:%02d:%02d" % (value.year, value.month, value.day, value.hour, value.minute, value.second)
    if kind == ado.adDBTime:
        return "T%02d:%02d:%02d" % (value.hour, value.minute, value.second)
    if isinstance(value, bytes):
        return "X" + value.hex().upper()
    return "S" + escaped(value)


def _unescaped(text):
    return text.replace("\x02a", "\x01").replace("\x02b", "\x02")


def clip_string(answer, first, count, column_delimiter, row_delimiter, null_expr):
    """Recordset.GetString(adClipString, ...) of a statement's answer (as
    db/exec gave it): its rows from the first (from 0), count of them (all
    the rest when count is below 1 or past the end), each column's text
    followed by column_delimiter between columns and row_delimiter after
    every row, the last too; a NULL as null_expr. A text or a number of a
    Long is written as VBScript writes it; None where a value of another
    kind (a date, a double, bytes ...) is in those rows, which VBScript
    must write itself (its text follows the host's locale)."""
    parts = answer.split(SEP)
    fields, rows = int(parts[1]), int(parts[2])
    cells = parts[4 + fields * 8:]
    last = rows if count < 1 else min(rows, first + count)
    out = []
    for row in range(first, last):
        texts = []
        for cell in cells[row * fields:(row + 1) * fields]:
            kind = cell[:1]
            if kind == "N":
                texts.append(null_expr)
            elif kind == "S":
                texts.append(_unescaped(cell[1:]))
            elif kind == "I":
                texts.append(cell[1:])
            else:
                return None
        out.append(column_delimiter.join(texts))
        out.append(row_delimiter)
    return "".join(out)


def _error(error):
    """The driver's first diagnostic, as ADO's Errors(0) holds it."""
    state, native, text = error.records[0]
    return SEP.join(["E", str(native), escaped(state), escaped(text)])


def _wrong(error):
    """A parameter ADO refuses before the statement runs: its own error
    (the prelude raises it as ADODB.Command's), not the provider's."""
    number = 0x800A0D5D if isinstance(error, parameters.WrongType) else 0x800A0E7C
    return SEP.join(["W", str(number - 2 ** 32), escaped(error.TEXT)])


class Connections:
    """The connections one page run opened, closed (rolled back) at its end."""

    def __init__(self, environment):
        self.environment = environment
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
            if operation == "string":
                return self._string(body)
        except odbc.OdbcError as error:
            return _error(error)
        except (parameters.WrongType, parameters.BadDefinition) as error:
            return _wrong(error)
        return SEP.join(["E", "0", "HY000", "unknown operation " + operation])

    def _open(self, text):
        connection = self.environment.connect(text)
        self.counter += 1
        key = str(self.counter)
        self.open[key] = connection
        return SEP.join(["K", key])

    def _execute(self, body):
        (key, sql), (most, bound) = read_records(body)
        connection = self.open[key]
        with connection.statement() as statement:
            for number, (attributes, encoded) in enumerate(read_records(bound) if bound else [], 1):
                kind, precision, scale, size = (attributes.split(";") + ["0", "0", "0"])[:4]
                value = parameters.bound(kind, *vb_values.decode(encoded), precision=precision or 0, scale=scale or 0,
                                         size=size or 0)
                statement.bind(number, value.c_type, value.sql_type, value.size, value.digits, value.value)
            statement.execute(sql)
            columns = statement.columns()
            if not columns:
                return SEP.join(["R", "0", "0", str(statement.affected())])
            fields = [_ado_field(column) for column in columns]
            kinds = [_fetch_type(field[0]) for field in fields]
            rows = []
            while (int(most or 0) <= 0 or len(rows) < int(most)) and statement.fetch():
                rows.append([_cell(statement.value(at + 1, kind), fields[at][0]) for at, kind in enumerate(kinds)])
            statement.close_cursor()
            out = ["R", str(len(columns)), str(len(rows)), "-1"]
            for column, (ado, size, precision, scale) in zip(columns, fields):
                table = (column.catalog + "\x03" + column.table) if column.table else ""
                out += [escaped(column.name), str(ado), str(size), str(precision), str(scale),
                        escaped(table), escaped(column.base_name), "0"]
            for row in rows:
                out += row
            return SEP.join(out)

    def _string(self, body):
        """GetString's text of the rows of an answer the prelude sends
        back ("V": a value VBScript must write itself)."""
        (place, null_expr), (column_delimiter, row_delimiter), (_, answer) = read_records(body)
        first, count = (int(n) for n in place.split(";"))
        text = clip_string(answer, first, count, column_delimiter, row_delimiter, null_expr)
        return "V" if text is None else SEP.join(["K", escaped(text)])

    def _delete(self, body):
        """The current record deleted by its table's key (by every column
        the recordset holds where the table has none), one row at most."""
        records = read_records(body)
        key, table = records[0]
        connection = self.open[key]
        catalog, _, name = table.partition("\x03")
        with connection.statement() as statement:
            keys = statement.primary_keys(catalog, name)
        cells = [(column, cell) for column, cell in records[1:] if not keys or column in keys]
        where = []
        for column, cell in cells:
            quoted = "`" + column.replace("`", "``") + "`"
            where.append(quoted + (" IS NULL" if cell == "N" else " = ?"))
        sql = "DELETE FROM `%s`.`%s` WHERE %s LIMIT 1" % (catalog.replace("`", "``"), name.replace("`", "``"), " AND ".join(where))
        with connection.statement() as statement:
            number = 0
            for _, cell in cells:
                if cell == "N":
                    continue
                number += 1
                if cell[:1] == "X":
                    statement.bind_bytes(number, bytes.fromhex(cell[1:]))
                else:
                    statement.bind_text(number, cell[1:].replace("\x02a", "\x01").replace("\x02b", "\x02"))
            statement.execute(sql)
            if statement.affected() == 0:
                return SEP.join(["E", "0", "HY000", escaped("Row cannot be located for updating. Some values may have been changed since it was last read.")])
        return "K"

    def close_all(self):
        for connection in self.open.values():
            try:
                connection.close()
            except Exception:
                pass
        self.open.clear()
